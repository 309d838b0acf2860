#pragma once

#include "ui/chain/status_check.h"

namespace lune {

/// Asks a player who has never rated the game to do so, at a good moment and not too often.
class QZVRateBoardStatusCheck : public QZVStatusCheckBase {
public:
    void init() override { mBoardName = "Rate"; }
    bool checkShowBoard() override;
};

}  // namespace lune
