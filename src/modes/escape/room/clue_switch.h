#pragma once

#include "modes/escape/room/clue.h"

namespace lune {

/// A clue with two faces, such as an envelope and the letter that grows out of it.
class ClueSwitch : public Clue {
    REFLECTED(ClueSwitch, Clue);

public:
    void Init(int id, int index) override;

protected:
    void Enter() override;
    void Exit() override;
    void ShowFace(bool isOn);

private:
    Task CoExit();

    Ref<Node> mOnNode;
    Ref<Node> mOffNode;
    Ref<Label> mHintLabel;
    Vec3 mZoomInScale{1};
    Ref<Node> mShowNode;
};

}  // namespace lune
