/*
 * Zooms a picture to its show point when the clue opens, and back to the scale and world position
 * noted at creation when it shuts.
 */
#include "modes/escape/room/clue_scale.h"

#include "engine/widgets/label.h"

namespace lune {

REGISTER_CLASS(ClueScale) {
    FIELD(mPictureNode);
    FIELD(mZoomInScale);
    FIELD(mShowNode);
    FIELD(mHintLabel);
}

void ClueScale::OnCreate() {
    // Read before the first zoom. A room moved after this would have its picture return to the old
    // place.
    mOriginalScale = mPictureNode->LocalScale();
    mOriginalPosition = mPictureNode->Position();
}

void ClueScale::Init(int id, int index) {
    Clue::Init(id, index);
    ShowText(mHintLabel);
}

void ClueScale::Enter() {
    Clue::Enter();
    StartTask(CoZoomIn(mPictureNode, ZoomPoint(mShowNode), mZoomInScale));
}

void ClueScale::Exit() {
    Clue::Exit();
    StartTask(CoZoonOut(mPictureNode, mOriginalPosition, mOriginalScale));
}

}  // namespace lune
