#pragma once

#include "modes/escape/room/clue_scale.h"

namespace lune {

/// A zooming picture that brings a speech bubble with it. Without a `mShowNode` it grows where it hangs.
class ClueScaleWithHint : public ClueScale {
    REFLECTED(ClueScaleWithHint, ClueScale);

protected:
    void OnCreate() override;
    void Enter() override;
    void Exit() override;

private:
    void RaisePicture(int steps);

    Ref<Node> mHintNode;
    bool mModifyDepth = false;
    int mOriginalPictureDepth = 0;
};

}  // namespace lune
