#include "modes/escape/room/clue_scale_with_hint.h"

#include "engine/tween/tween.h"
#include "engine/widgets/widget.h"

namespace lune {

REGISTER_CLASS(ClueScaleWithHint) {
    FIELD(mHintNode);
    FIELD(mModifyDepth);
}

void ClueScaleWithHint::OnCreate() {
    ClueScale::OnCreate();
    mOriginalPictureDepth = mPictureNode->Get<Widget>()->Depth();
}

void ClueScaleWithHint::Enter() {
    ClueScale::Enter();
    mHintNode->SetActive(true);
    Tween::Scale(mHintNode, kZoomSeconds, 1).From(0);
    RaisePicture(2);
    // The later zoom takes the tweens over, and so decides where the picture ends.
    StartTask(CoZoomIn(mPictureNode, (mShowNode ? mShowNode : GetNode())->Position(), mZoomInScale));
}

void ClueScaleWithHint::Exit() {
    ClueScale::Exit();
    RaisePicture(0);
    StartTask(CoZoonOut(mPictureNode, mOriginalPosition, mOriginalScale));
    Tween::Scale(mHintNode, kZoomSeconds, 0);
}

void ClueScaleWithHint::RaisePicture(int steps) {
    if (mModifyDepth) mPictureNode->Get<Widget>()->SetDepth(mOriginalPictureDepth + steps);
}

}  // namespace lune
