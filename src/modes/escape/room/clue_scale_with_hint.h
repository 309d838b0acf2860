#pragma once

#include "modes/escape/room/clue_scale.h"

namespace lune {

/// A zooming picture that brings a speech bubble with it, said by someone who stays where they stand in the room and is
/// drawn over the mask while the bubble is open. Without a `mShowNode` the picture grows where it hangs.
class ClueScaleWithHint : public ClueScale {
    REFLECTED(ClueScaleWithHint, ClueScale);

protected:
    void OnCreate() override;
    void Enter() override;
    void Exit() override;

private:
    void RaisePicture(int steps);
    void LightSpeaker(bool lit);

    Ref<Node> mHintNode;
    Ref<Node> mSpeakerNode;
    bool mModifyDepth = false;
    int mOriginalPictureDepth = 0;
};

}  // namespace lune
