#pragma once

#include "modes/escape/room/clue.h"

namespace lune {

/// A picture that zooms in, and back to where it hung when the room was made.
class ClueScale : public Clue {
    REFLECTED(ClueScale, Clue);

public:
    void Init(int id, int index) override;

protected:
    void OnCreate() override;
    void Enter() override;
    void Exit() override;

    Ref<Node> mPictureNode;
    Vec3 mZoomInScale{1};
    Ref<Node> mShowNode;
    Ref<Label> mHintLabel;
    Vec3 mOriginalScale{1};
    Vec3 mOriginalPosition{0};  ///< In the world.
};

}  // namespace lune
