/*
 * Shows bonus diamonds being won: skeleton animations on the button, a diamond that hops up and
 * flies to the counter, then a "+n" label that rises and fades. PlayDropAni decides whether this
 * can be shown and starts CoDropAni, which awaits CoFly for the flight. The caller's callback
 * travels along and runs at landing, before the label appears.
 */
#include "levels/hints/drop_animation.h"

#include "economy/store/recharge_model.h"
#include "engine/animation/skeleton.h"
#include "engine/base/scope_exit.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "levels/screen/flight.h"
#include "levels/screen/ui_level.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

constexpr Vec3 kHopPeak{0, 230, 0};
constexpr Vec3 kHopEnd{0, 140, 0};
constexpr Vec3 kFlightBend{-200, 100, 0};
constexpr Vec3 kLabelRise{0, 40, 0};
constexpr float kHopSeconds = 0.2f;
constexpr float kFlightSeconds = 0.7f;

bool CanPlay(const Ref<Skeleton>& skeleton) {
    return skeleton && skeleton->HasData();
}

}  // namespace

REGISTER_CLASS(DropAnimation) {
    FIELD(mAnimation1);
    FIELD(mAnimation2);
    FIELD(mDropDiamondNode);
    FIELD(mDropDiamondLight);
    FIELD(mDropDiamondLabel);
    FIELD(mDefaultTrack);
}

void DropAnimation::OnCreate() {
    // The label is moved by each run, so its resting place is kept here as the start of the next
    // one.
    mDropDiamondOrgPos = mDropDiamondLabel->Owner().LocalPosition();
}

void DropAnimation::OnDisable() {
    HideDiamondNode();
    if (mDropDiamondLabel) mDropDiamondLabel->Owner().SetActive(false);
}

void DropAnimation::HideDiamondNode() {
    if (mDropDiamondNode) mDropDiamondNode->SetActive(false);
}

void DropAnimation::PlayLuckyAni() {
    if (CanPlay(mAnimation2)) mAnimation2->Play(mDefaultTrack, "lucky", false);
}

void DropAnimation::PlayDropAni(int dropDiamond, Callback callback) {
    mDropDiamondLabel->SetText(fmt::format("+{}", dropDiamond));
    // With nothing to show, the callback still runs at once, so a caller waiting for it is not
    // left hanging.
    if (!Owner().IsActive() || !CanPlay(mAnimation1) || !CanPlay(mAnimation2)) {
        if (callback) callback();
        return;
    }
    const bool isVip = QZVRechargeModel::Inst().isVipPlayer();
    mAnimation1->Play(mDefaultTrack, isVip ? "XX_V" : "XX_PT", false);
    PlayLuckyAni();
    mDropDiamondLight->SetSpriteName(isVip ? "FG" : "FG_B");
    StartTask(CoDropAni(std::move(callback)));
}

Task DropAnimation::CoDropAni(Callback callback) {
    {
        // The guard also runs if the task is destroyed during the flight, so the diamond is hidden
        // and the callback called in that case too.
        const ScopeExit landed([&] {
            HideDiamondNode();
            if (callback) callback();
        });
        co_await CoFly();
    }
    co_await Seconds(0.2f);

    const Ref<Node> label = mDropDiamondLabel->GetNode();
    label->SetActive(true);
    Tween::Move(label, 1, mDropDiamondOrgPos + kLabelRise).From(mDropDiamondOrgPos);
    // The label rises for the whole second, stays opaque for the first half and fades in the
    // second.
    Tween::Fade(label, 0.5f, 0).From(1).Delay(0.5f);
    co_await Seconds(1);
    label->SetActive(false);
}

Task DropAnimation::CoFly() {
    const Ref<Node> diamond = mDropDiamondNode;
    const Ref<Node> space = diamond->Parent();
    const Vec3 source = space->WorldToLocal(mAnimation1->Owner().Position());
    const Vec3 counter = Boards().GetUI<QZVUILevel>()->GetDiamondPosition();

    diamond->SetActive(true);
    Tween::Move(diamond, kHopSeconds, source + kHopPeak).From(source);
    Tween::Fade(diamond, kHopSeconds, 1).From(0);
    co_await Seconds(kHopSeconds);
    Tween::Move(diamond, kHopSeconds, source + kHopEnd);
    co_await Seconds(kHopSeconds);

    // Fixes the exact start of the arc, wherever the last tween step left the diamond. The bend
    // passed below is (-200, -40, 0), which added to this position gives source + kFlightBend.
    diamond->SetLocalPosition(source + kHopEnd);
    co_await FlyInArc(diamond, counter, kFlightBend - kHopEnd, kFlightSeconds);
    co_await NextFrame();
}

}  // namespace lune
