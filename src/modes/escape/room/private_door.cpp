/*
 * With two covers, the upper one drops, the open door appears behind them, both slide left, and
 * the plain opening follows.
 */
#include "modes/escape/room/private_door.h"

#include "engine/tween/tween.h"

namespace lune {
namespace {

constexpr Vec3 kCoverDrop{0, -25, 0};
constexpr Vec3 kCoverSlide{-460, 0, 0};

}  // namespace

REGISTER_CLASS(PrivateDoor) {
    FIELD(mCoverList);
}

Task PrivateDoor::CoPrivateDefOpen() {
    if (mCoverList.size() == 2) {
        const Ref<Node> upper = mCoverList.front();
        const Ref<Node> lower = mCoverList.back();
        const Vec3 lowered = upper->LocalPosition() + kCoverDrop;
        Tween::Move(upper, 0.1f, lowered);
        co_await Seconds(0.12f);

        mOpenNode->SetActive(true);
        // Starts from the lowered place, since a cover at (0, 0) must end at (-460, -25) and not
        // climb back.
        Tween::Move(upper, 0.5f, lowered + kCoverSlide);
        Tween::Move(lower, 0.5f, lower->LocalPosition() + kCoverSlide);
        co_await Seconds(0.52f);
    }
    Door::Open();
}

}  // namespace lune
