/*
 * Rattles the closed door and shows the lock sign at a touch, and swaps in the open door on
 * EMOpenTheDoor. Both stop the task named CoShake first, so that two rattles never fight over the
 * door and none goes on after it has opened.
 */
#include "modes/escape/room/door.h"

#include <cmath>

#include "core/event.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/widgets/sprite.h"

namespace lune {
namespace {

constexpr int kRattles = 7;

Vec3 RattleDirection() {
    const Vec3 direction{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0};
    const float length = std::hypot(direction.x, direction.y);
    // Scales to length 1, so (0.3, 0.4) becomes (0.6, 0.8). A draw of (0, 0) is kept, as it cannot
    // be divided by its length.
    return length > 0 ? direction / length : direction;
}

}  // namespace

REGISTER_CLASS(Door) {
    FIELD(mDoorFrame);
    FIELD(mOpenNode);
    FIELD(mCloseNode);
    FIELD(mLockTipsSprite);
    METHOD(OnCloseDoorClick);
}

void Door::OnCreate() {
    mCloseDoorOriginalPosition = mCloseNode->LocalPosition();
    QZVEvent::EMOpenTheDoor.Add(this, &Self::Open);
}

void Door::OnDestroy() {
    QZVEvent::EMOpenTheDoor.Remove(this, &Self::Open);
}

void Door::Open() {
    StopTask("CoShake");
    mOpenNode->SetActive(true);
    mCloseNode->SetActive(false);
    mLockTipsSprite->SetAlpha(0);
}

void Door::Shake() {
    StopTask("CoShake");
    StartTask("CoShake", CoShake());
}

Task Door::CoShake() {
    mLockTipsSprite->SetAlpha(1);
    for (int rattle = 0; rattle < kRattles; ++rattle) {
        const Vec3 direction = RattleDirection();
        const float seconds = Random::Range(0.04f, 0.09f);
        // Measured from the noted position and not from the last rattle, so the door cannot drift
        // further than 6 units.
        Tween::Move(mCloseNode, seconds, mCloseDoorOriginalPosition + direction * Random::Range(1.0f, 6.0f));
        co_await Seconds(seconds);
    }
    Tween::Stop(mCloseNode, Tween::Kind::Position);
    mCloseNode->SetLocalPosition(mCloseDoorOriginalPosition);
    mLockTipsSprite->SetAlpha(0);
}

}  // namespace lune
