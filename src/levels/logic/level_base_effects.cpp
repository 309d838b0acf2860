// What moves around the dish: the jar, the sliding tip and the jumping buttons.

#include "engine/animation/clips.h"
#include "engine/animation/skeleton.h"
#include "engine/base/scope_exit.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "levels/catalogue/level_model.h"
#include "levels/logic/level_base.h"
#include "levels/logic/node_effects.h"
#include "ui/guide/guide_model.h"
#include "ui/widgets/scale_steps.h"

namespace lune {
namespace {

// Runs the effects around the dish: particles flying to the jar, a tip that slides in and out, and
// side buttons that jump with a light. FindButtons fetches the nodes and must run before the rest.
// StartJumpAni plays a jump and hands over to StopJumpAni, which either lets the light die down in
// CoStopJumpAni or cuts the jump at once. Both jump tasks carry a guard that restores button and
// light if the task ends early.
constexpr const char* kJarResting = "TGP";
constexpr const char* kJarTakesWord = "TGP2";
constexpr const char* kJarFillsUp = "TGP3";
constexpr const char* kJarFull = "TGP4";
constexpr const char* kJarEmptied = "TGP5";
constexpr float kExtraFlightSeconds = 0.7f;
constexpr float kExtraParticleScale = 0.15f;

constexpr Vec3 kTipHidden{0, 95, 0};
constexpr Vec3 kTipShown{0, -583, 0};
constexpr float kTipSlideSeconds = 0.4f;
constexpr float kTipReadSeconds = 1.5f;

constexpr const char* kJumpClip = "ButtonJump";
constexpr ScaleStep kLightUp[] = {{{2, 2}, 0.4f}, {{1.7f, 1.7f}, 0.2f}, {{1.8f, 1.8f}, 0.3f}};
// The sum of the kLightUp steps, 0.4 + 0.2 + 0.3. StartJumpAni subtracts it from its wait, so the
// two must change together.
constexpr float kLightUpSeconds = 0.9f;
constexpr ScaleStep kLightOut[] = {{{2, 2}, 0.4f}, {{0, 0}, 0.2f}};

bool IsJarFull() {
    return QZVLevelModel::Inst().ReadTotalFinishExtraWord() >= QZVLevelModel::Inst().mExtraWordRewardCount;
}

// Stopping a clip midway leaves its node wherever the clip had moved it, so position and scale are
// reset by hand.
void PutBack(const Clips& ani) {
    ani.Owner().SetLocalPosition(Vec3(0));
    ani.Owner().SetLocalScale(1);
}

/// Ends a jump on the spot, for when there is no time to let its light die down.
void CutJumpShort(const Ref<Clips>& ani, const Ref<Node>& light) {
    if (!ani) return;
    ani->Stop(kJumpClip);
    PutBack(*ani);
    // The tween has to end first, or it would go on scaling the light after it is set to 0.
    Tween::Stop(light, Tween::Kind::Scale);
    light->SetLocalScale(0);
}

}  // namespace

void QZVLevelBase::FindButtons() {
    // Fills in the clip player and the light through the references and returns the button, which
    // some callers below ignore.
    const auto find = [this](std::string_view path, Ref<Clips>& ani, Ref<Node>& light) {
        Ref<Node> button = QZVGetChild(path);
        ani = QZVGetChild<Clips>(button, "Animation");
        light = QZVGetChild(button, "Animation/Light");
        return button;
    };
    mTipsBtn = find("Right/TipsBtn", mTipsBtnAni, mTipsLight);
    mWatchAdsBtn = find("Right/WatcAdsBtn", mWatchAdsBtnAni, mWatchAdsLight);
    mGiftBtn = find("Right/GiftBtn", mGiftBtnAni, mGiftLight);
    find("Right/DressBtn", mDressBtnAni, mDressLight);
    find("Right/BtnQuest", mQuestBtnAni, mQuestLight);
    find("Left/MoreLuckBtn", mMoreLuckBtnAni, mMoreLuckLight);
    mSkipBtn = QZVGetChild("Right/Layout/SkipBtn");

    mExtraObj = QZVGetChild("Left/Extra");
    mBottle = QZVGetChild("Left/Extra/BottleAni/Bottle");
    mBottleAni = mBottle->Get<Skeleton>();
    mExtraWordParticle = QZVGetChild("Bg/Dish/ExtraParticle");

    mRepeatTipsObj = QZVGetChild("Top/RepeatExtraWord");
    mRepeatTipsLabel = QZVGetChild<Label>("Top/RepeatExtraWord/Label");
    mRepeatTipOrgPos = mRepeatTipsObj->LocalPosition();
}

void QZVLevelBase::ShowJarAtRest() {
    // The full jar loops its clip, while the resting one plays once.
    if (mExtraObj->IsActiveSelf()) mBottleAni->Play(0, IsJarFull() ? kJarFull : kJarResting, IsJarFull());
}

Task QZVLevelBase::CoExtraAni() {
    // The last traced letter is where the particles start. It is looked up before the wait, so
    // mDrawOrder is not read again after the flight.
    const Ref<Node> tile = At(DishTiles(), mDrawOrder.back());
    ExtraWordParticle(tile, tile->Position(), mBottle->Position(), kExtraFlightSeconds);
    co_await Seconds(kExtraFlightSeconds);

    // Fullness is read from the saved total when the particles land. The filling clip is followed
    // by the looping full one; a jar that is not full plays a single clip.
    mBottleAni->Play(0, IsJarFull() ? kJarFillsUp : kJarTakesWord, false);
    if (IsJarFull()) mBottleAni->Queue(0, kJarFull, true);
}

void QZVLevelBase::ExtraWordParticle(const Ref<Node>& parent, Vec3 from, Vec3 to, float duration) {
    FlyParticles(mExtraWordParticle, parent, from, to, duration)->SetLocalScale(kExtraParticleScale);
}

void QZVLevelBase::ClearBottleAni() {
    mBottleAni->Play(0, kJarEmptied, false);
    mBottleAni->Queue(0, kJarResting, false);
}

Task QZVLevelBase::CoBottleShake(Ref<Node> jarGroup) {
    return ShakeSideways(std::move(jarGroup));
}

void QZVLevelBase::TryShowTip(const std::string& text) {
    // A text that arrives while a tip is on its way is dropped, not queued.
    if (mCanPlayRepeatTipsAni) StartTask(CoPlayRepeatTipsAni(text));
}

// The text is taken by value because the task outlives the caller's string. The flag stays down
// for 0.4 + 1.5 + 0.4 = 2.3 s, until the tip is hidden again.
Task QZVLevelBase::CoPlayRepeatTipsAni(std::string text) {
    mCanPlayRepeatTipsAni = false;
    mRepeatTipsLabel->SetText(text);
    Tween::Move(mRepeatTipsObj, kTipSlideSeconds, kTipShown).From(kTipHidden);
    co_await Seconds(kTipSlideSeconds + kTipReadSeconds);
    Tween::Move(mRepeatTipsObj, kTipSlideSeconds, kTipHidden);
    co_await Seconds(kTipSlideSeconds);
    mCanPlayRepeatTipsAni = true;
}

Task QZVLevelBase::StartJumpAni(Ref<Clips> ani, Ref<Node> light) {
    co_await NextFrame();
    // Checked a frame after the start, and before the guard exists, so leaving here touches
    // neither button nor light.
    if (GuideId::IsDress(mGuideId)) co_return;

    ScopeExit ifLevelIsLeft([&] { CutJumpShort(ani, light); });
    light->SetActive(true);
    ani->SetEnabled(true);
    ani->CrossFade(kJumpClip);
    co_await PlayScaleSteps(light, kLightUp);
    // Light-up and wait together last two clip lengths: with a clip of 1 s, 0.9 s of light and 1.1
    // s of waiting.
    co_await Seconds(2 * ani->Length(kJumpClip) - kLightUpSeconds);
    // From here StopJumpAni does the clearing up. Without the dismissal the guard would also cut
    // the light off while it is dying down.
    ifLevelIsLeft.Dismiss();
    StopJumpAni(ani, light, false);
}

void QZVLevelBase::StopJumpAni(const Ref<Clips>& ani, const Ref<Node>& light, bool withClickAni) {
    // The fade needs a running task, so it is used only while the level is active and the jump is
    // still playing.
    if (Owner().IsActive() && ani->IsPlaying(kJumpClip)) {
        StartTask(CoStopJumpAni(ani, light, withClickAni));
    } else {
        CutJumpShort(ani, light);
    }
}

Task QZVLevelBase::CoStopJumpAni(Ref<Clips> ani, Ref<Node> light, bool withClickAni) {
    ScopeExit ifLevelIsLeft([&] { CutJumpShort(ani, light); });
    ani->Stop(kJumpClip);
    co_await PlayScaleSteps(light, kLightOut);
    // The light has already shrunk to 0 through kLightOut, so only the button is left to put back.
    ifLevelIsLeft.Dismiss();
    PutBack(*ani);
    if (withClickAni) ani->Play("Button");
}

void QZVLevelBase::PlayDressJumpAni() {
    StartTask(StartJumpAni(mDressBtnAni, mDressLight));
}

void QZVLevelBase::PlayMoreLuckAnim() {
    StartTask(StartJumpAni(mMoreLuckBtnAni, mMoreLuckLight));
}

}  // namespace lune
