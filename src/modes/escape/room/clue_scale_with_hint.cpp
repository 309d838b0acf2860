#include "modes/escape/room/clue_scale_with_hint.h"

#include "engine/tween/tween.h"
#include "engine/widgets/widget.h"

namespace lune {
namespace {

/// Over the mask and the bubble, which lie at the room's own depth, and under the picture, lifted two above it.
constexpr int kSpeakerLift = 1;

}  // namespace

REGISTER_CLASS(ClueScaleWithHint) {
    FIELD(mHintNode);
    FIELD(mSpeakerNode);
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
    LightSpeaker(true);
    // The later zoom takes the tweens over, and so decides where the picture ends.
    StartTask(CoZoomIn(mPictureNode, (mShowNode ? mShowNode : GetNode())->Position(), mZoomInScale));
}

void ClueScaleWithHint::Exit() {
    ClueScale::Exit();
    RaisePicture(0);
    LightSpeaker(false);
    StartTask(CoZoonOut(mPictureNode, mOriginalPosition, mOriginalScale));
    Tween::Scale(mHintNode, kZoomSeconds, 0);
}

void ClueScaleWithHint::RaisePicture(int steps) {
    if (mModifyDepth) mPictureNode->Get<Widget>()->SetDepth(mOriginalPictureDepth + steps);
}

void ClueScaleWithHint::LightSpeaker(bool lit) {
    // The mask goes at once when the clue shuts, so the speaker can drop back with it. Enter and Exit alternate.
    if (!mSpeakerNode) return;
    for (const Ref<Widget>& widget : mSpeakerNode->GetAllInChildren<Widget>()) {
        widget->SetDepth(widget->Depth() + (lit ? kSpeakerLift : -kSpeakerLift));
    }
}

}  // namespace lune
