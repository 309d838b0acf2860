#pragma once

#include "core/mono.h"

namespace lune {

class QZVGame;

/// The scene's entry component: creating it boots the game on its node.
class QZVMain : public QZVMono {
    REFLECTED(QZVMain, QZVMono);

public:
    static QZVMain& Inst() { return *mInst; }

protected:
    void OnCreate() override;

private:
    static inline Ref<QZVMain> mInst;

    Ref<QZVGame> mGame;
};

}  // namespace lune
