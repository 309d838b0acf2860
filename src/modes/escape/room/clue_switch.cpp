/*
 * Swaps the off face for the on face, which grows out of the other's place and shrinks back into
 * it on closing.
 */
#include "modes/escape/room/clue_switch.h"

#include "engine/widgets/label.h"

namespace lune {

REGISTER_CLASS(ClueSwitch) {
    FIELD(mOnNode);
    FIELD(mOffNode);
    FIELD(mHintLabel);
    FIELD(mZoomInScale);
    FIELD(mShowNode);
}

void ClueSwitch::Init(int id, int index) {
    Clue::Init(id, index);
    ShowText(mHintLabel);
}

void ClueSwitch::ShowFace(bool isOn) {
    mOffNode->SetActive(!isOn);
    mOnNode->SetActive(isOn);
}

void ClueSwitch::Enter() {
    Clue::Enter();
    ShowFace(true);
    mOnNode->SetLocalScale(0);
    // Local positions match only because both faces hang under the same parent.
    mOnNode->SetLocalPosition(mOffNode->LocalPosition());
    StartTask(CoZoomIn(mOnNode, ZoomPoint(mShowNode), mZoomInScale));
}

void ClueSwitch::Exit() {
    Clue::Exit();
    StartTask(CoExit());
}

Task ClueSwitch::CoExit() {
    co_await CoZoonOut(mOnNode, mOffNode->Position(), Vec3(0));
    // Waits for the shrink to end; the on face stays active, but at scale 0.
    mOffNode->SetActive(true);
}

}  // namespace lune
