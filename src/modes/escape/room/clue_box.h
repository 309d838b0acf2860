#pragma once

#include "modes/escape/room/clue_embed.h"

namespace lune {

/// The lid swings down, or slides right, or the clue inside leaps out.
enum class ClueBoxAnimationType { eDrop, eLeft2Right, ePop };

/// A container that opens once and stays open.
class ClueBox : public ClueEmbed {
    REFLECTED(ClueBox, ClueEmbed);

public:
    void OnClueClick() override;
    ClueBoxAnimationType AnimationType() const { return mAnimationType; }

protected:
    void Enter() override { StartTask(CoEnter()); }

private:
    Task CoEnter();
    Task CoDrop();
    Task CoPop();

    Ref<Node> mBoxCover;
    ClueBoxAnimationType mAnimationType = ClueBoxAnimationType::eDrop;
    Ref<Node> mPopPosNode;
};

}  // namespace lune
