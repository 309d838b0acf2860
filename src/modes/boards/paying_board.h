#pragma once

#include "modes/boards/result_board.h"

namespace lune {

class Label;

/// A result board that pays diamonds. They are credited only when their flight lands, so the buttons are held until
/// then.
class PayingBoard : public ResultBoard {
    REFLECTED(PayingBoard, ResultBoard);

protected:
    using ResultBoard::ResultBoard;

    /// Starts a video and holds the buttons, unless they are held already.
    void WatchVideo();
    /// Flies `mReward` diamonds to the balance.
    Task CoPayReward();
    void ShowBalance();

    int mReward = 0;
    bool mCanClick = false;

private:
    void OnVideoHoldOver() override { mCanClick = !mIsPaying; }

    Ref<Node> mFlyDiamond;
    Ref<Node> mTargetDiamond;
    Ref<Label> mDiamondLabel;
    bool mIsPaying = false;
};

}  // namespace lune
