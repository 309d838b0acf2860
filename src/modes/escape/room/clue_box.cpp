/*
 * Opens a container on the first touch: mCanEnter goes false and stays so, and CoEnter shows the
 * open face and the clue inside before it plays the chosen animation. The board's state is neither
 * asked nor changed.
 */
#include "modes/escape/room/clue_box.h"

#include <array>

#include "core/helper.h"
#include "engine/tween/tween.h"

namespace lune {
namespace {

constexpr Vec3 kLidSlide{170, 0, 0};
constexpr float kLidSlideSeconds = 0.2f;
// The lid swings past 70 degrees and back by less each time until it rests there; seven swings of
// 0.12 s take 0.84 s.
constexpr std::array<float, 7> kLidSwings{85, 50, 80, 60, 74, 68, 70};
constexpr float kLidSwingSeconds = 0.12f;
constexpr Vec3 kPopArc{0, 500, 0};
constexpr float kPopSeconds = 0.25f;
constexpr int kPopLegs = 9;

}  // namespace

REGISTER_CLASS(ClueBox) {
    FIELD(mBoxCover);
    ENUM_FIELD(mAnimationType, "eDrop eLeft2Right ePop");
    FIELD(mPopPosNode);
}

void ClueBox::OnClueClick() {
    if (!mCanEnter) return;
    mCanEnter = false;
    Enter();
}

Task ClueBox::CoEnter() {
    ShowInside(true);
    if (mAnimationType == ClueBoxAnimationType::ePop) {
        co_await CoPop();
    } else if (mAnimationType == ClueBoxAnimationType::eLeft2Right) {
        Tween::Move(mBoxCover, kLidSlideSeconds, mBoxCover->LocalPosition() + kLidSlide);
    } else {
        co_await CoDrop();
    }
}

Task ClueBox::CoDrop() {
    mBoxCover->SetLocalAngle(0);
    for (const float angle : kLidSwings) {
        Tween::Rotate(mBoxCover, kLidSwingSeconds, angle);
        co_await Seconds(kLidSwingSeconds);
    }
}

Task ClueBox::CoPop() {
    const Ref<Node> node = mClueInside->GetNode();
    const Vec3 landing = (mPopPosNode ? mPopPosNode : Owner().Parent())->Position();
    // The arc's height is added in the parent's space and then turned into a world point, since
    // the path runs in the world.
    const Vec3 control = node->Parent()->LocalToWorld(node->LocalPosition() + kPopArc);
    const std::vector<Vec3> path = QZVHelper::GetFlyPath(node->Position(), control, landing, kPopLegs + 1);

    Tween::Scale(node, kPopSeconds, 1).From(0);
    // Point 0 is the start, so the nine legs aim at points 1 to 9, and the flight ends together
    // with the 0.25 s of growing.
    for (int leg = 1; leg <= kPopLegs; ++leg) {
        Tween::MoveInWorld(node, kPopSeconds / kPopLegs, At(path, leg));
        co_await Seconds(kPopSeconds / kPopLegs);
    }
}

}  // namespace lune
