#pragma once

#include "economy/premium/ui_premium_board.h"

namespace lune {

/// The premium board as a screen of its own, which counts as a store visit.
class QZVUIPremiumScene : public QZVUIPremiumBoard {
    REFLECTED(QZVUIPremiumScene, QZVUIPremiumBoard);

protected:
    void OnOpen(const ArgList& /*args*/) override { OnOpenBase(); }
    void OnClose() override;
};

}  // namespace lune
