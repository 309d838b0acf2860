/*
 * Moves and shrinks one letter by running a small state machine. Each update looks up the current
 * state's handler in a map; the resting state has none and is skipped. ChangeState is the only way
 * from one state to another, so it is where the tremble is ended and the shared clock is zeroed.
 * DropToHole stores the hole and the timing before it switches, because the drop handler reads
 * them on the next update.
 */
#include "modes/hole/hole_word_item.h"

#include "engine/base/clock.h"
#include "engine/collision/box_collider.h"
#include "engine/collision/ray.h"
#include "engine/tween/tween.h"
#include "engine/widgets/sprite.h"
#include "modes/hole/hole.h"
#include "modes/word_pieces.h"

namespace lune {
namespace {

constexpr float kTrembleDegrees = 10;
constexpr float kTrembleSwingSeconds = 0.03f;
constexpr float kDropRayLength = 10;

/// The height at which the way from a letter to the hole's centre enters the hole's mouth.
float MouthHeight(Vec2 letter, Vec2 hole) {
    // With no "DropArea" within the ray's length, the hole's own height stands in.
    for (const RayHit& hit : CastRay(letter, Normalized(hole - letter), kDropRayLength, "UI")) {
        if (hit.collider->Owner().Name() == "DropArea") return hit.point.y;
    }
    return hole.y;
}

}  // namespace

REGISTER_CLASS(HoleWordItem) {
    FIELD(mLetterSprite);
    FIELD(mCollider);
}

void HoleWordItem::OnCreate() {
    mStateFunList = {{ItemState::eShake, &Self::OnStateShake}, {ItemState::eDrop, &Self::OnStateDrop}};
}

void HoleWordItem::OnUpdate() {
    if (mCurrentState != ItemState::eNone) (this->*mStateFunList.at(mCurrentState))();
}

void HoleWordItem::SetLetter(const std::string& letter, int letterStyle) {
    ShowLetterTile(*mLetterSprite, letter, letterStyle);
}

void HoleWordItem::Clear() {
    ChangeState(ItemState::eNone);
    mLetterSprite->SetSpriteName("");
}

void HoleWordItem::ChangeState(ItemState state) {
    // Repeating the current state changes nothing, so a letter told to shake again keeps its swing
    // and its clock.
    if (state == mCurrentState) return;
    if (mCurrentState == ItemState::eShake) {
        Tween::Stop(GetNode(), Tween::Kind::Angle);
        Owner().SetLocalAngle(0);
    }
    mCurrentState = state;
    mStateTime = 0;
    if (state == ItemState::eShake) {
        Tween::Rotate(GetNode(), kTrembleSwingSeconds, kTrembleDegrees).From(-kTrembleDegrees).PingPong();
    }
}

void HoleWordItem::DropToHole(const Ref<Hole>& hole, bool isDirectlyDrop, float delay, float dropTime) {
    mHole = hole;
    mIsDirectlyDrop = isDirectlyDrop;
    mDelay = delay;
    mDropTime = dropTime;
    ChangeState(ItemState::eDrop);
}

int HoleWordItem::GetWidth() const {
    return static_cast<int>(std::lround(mLetterSprite->Width()));
}

int HoleWordItem::GetHeight() const {
    return static_cast<int>(std::lround(mLetterSprite->Height()));
}

Rect HoleWordItem::GetBounds() const {
    return mCollider->Bounds();
}

void HoleWordItem::OnStateShake() {
    mStateTime += Time::Delta();
}

void HoleWordItem::OnStateDrop() {
    mStateTime += Time::Delta();
    if (mStateTime <= mDelay) return;
    // With a delay of 0.2 and a drop time of 0.5, a clock of 0.45 gives progress 0.5 and half
    // size.
    const float progress = Clamp01((mStateTime - mDelay) / mDropTime);
    Owner().SetLocalScale(1 - progress);
    // The blend starts from where the letter is now, not from where it stood, so it closes in
    // faster than linearly and lands exactly on the target at progress 1.
    Owner().SetPosition(Lerp(Owner().Position(), DropTarget(), progress));
}

Vec3 HoleWordItem::DropTarget() const {
    const Vec2 letter(Owner().Position());
    const Vec2 hole(mHole->Owner().Position());
    if (mIsDirectlyDrop) return {letter.x, MouthHeight(letter, hole), 0};

    // A rim from x 100 to 300 gives an inset of 20: letters on the left aim at 120, those on the
    // right at 280.
    const Rect rim = mHole->GetBounds();
    const float inset = rim.Size().x / 10;
    if (letter.x <= hole.x) return {rim.min.x + inset, MouthHeight(letter, hole), 0};
    return {rim.max.x - inset, hole.y, 0};
}

}  // namespace lune
