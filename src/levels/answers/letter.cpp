/*
 * Drives the icon, background, frames, particles and diamond of one pooled cell. RawSetLetter puts
 * the final look in place at once; SetLetter and Hint go through it and then play their animations
 * on top. The long animations are tasks that start tweens and wait between them, so Clear has to
 * stop both kinds before it resets the parts. The icon's position stored by OnCreate is the rest
 * position that Init and StopHintJump return to.
 */
#include "levels/answers/letter.h"

#include "engine/animation/particles.h"
#include "engine/reflect/class_info.h"
#include "engine/tween/tween.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "levels/logic/letter_skin.h"
#include "levels/logic/node_effects.h"
#include "levels/screen/ui_level.h"
#include "ui/framework/render_queue_modifier.h"
#include "ui/framework/ui_manager.h"
#include "ui/widgets/scale_steps.h"

namespace lune {
namespace {

constexpr float kHintAlpha = 0.5f;
constexpr float kBoomScale = 0.08f;
constexpr float kLightScale = 0.09f;
constexpr Vec3 kFilledIconPosition{0, -3, 0};
constexpr Vec3 kLandedDiamondScale{0.852f, 0.867f, 1};

constexpr ScaleStep kBgPop[] = {{{0, 0}, 0.2f}, {{1.2f, 1.2f}, 0.1f}, {{0.9f, 0.9f}, 0.15f}, {{1, 1}, 0.24f}};

/// A spent effect is hidden again, since each one that shows splits the grid's draw call.
Task PlayOnce(Ref<Particles> effect, float scale) {
    effect->Owner().SetLocalScale(scale);
    effect->Owner().SetActive(true);
    effect->Play();
    // The lambda refers to effect, which is taken by value and so lives in the coroutine frame for
    // the whole wait.
    co_await Until([&] { return !effect->IsPlaying(); });
    effect->Owner().SetActive(false);
}

}  // namespace

REGISTER_CLASS(Letter) {
    FIELD(mBg);
    FIELD(mIcon);
    FIELD(mBoomParticle);
    FIELD(mLightParticle);
    FIELD(mRewardDiamondObject);
    FIELD(mFrame);
    FIELD(mHintFrame);
}

void Letter::OnCreate() {
    mOriginalIconPosition = mIcon->Owner().LocalPosition();
}

void Letter::Init(char letter) {
    mLetter = letter;
    mIcon->SetSpriteName("");
    mIcon->Owner().SetLocalPosition(mOriginalIconPosition);
    mFrame->SetAlpha(0);
    mHintFrame->SetAlpha(0);
    PutDiamondBack();

    // Clear keeps mPanel, so a cell that comes back from the pool does not add its effects to the
    // panel a second time.
    if (mPanel) return;
    mPanel = Owner().GetInParents<Panel>();
    for (const Ref<Particles>& effect : {mBoomParticle, mLightParticle}) {
        effect->Owner().Require<QZVRenderQueueModifier>(".")->Add2Panel(mPanel, mIcon, false);
    }
}

void Letter::Clear() {
    // A task left running could start new tweens on the parts that are reset below.
    StopAllTasks();
    for (const Ref<Node>& part : Owner().Children()) Tween::StopAll(part);
    mBg->Owner().SetLocalScale(mLetterScale);
    mIcon->Owner().SetLocalScale(mLetterScale);
    mIcon->SetSpriteName("");
    mFrame->SetAlpha(0);
    mBoomParticle->Owner().SetActive(false);
    mLightParticle->Owner().SetActive(false);
    PutDiamondBack();
    HideRewardDiamond();
    mLetter.clear();
}

bool Letter::IsEmpty() const {
    // The picture decides, not mLetter, which Init sets before anything is shown. A hinted cell
    // has a picture too and so does not count as empty.
    return mIcon->SpriteName().empty();
}

void Letter::ChangeSkin(int skinId) {
    if (!IsEmpty()) ShowPicture(skinId);
}

void Letter::ShowPicture(int skinId) {
    // Needs a letter in mLetter: RawSetLetter stores it just before the call, and ChangeSkin skips
    // empty cells.
    mIcon->SetSpriteName(LetterSprite(skinId, At(mLetter, 0)));
    mIcon->SizeToPicture();
    mIcon->Owner().SetLocalScale(mLetterScale);
}

void Letter::RawSetLetter(char letter, float alpha, const LevelAniFinishCallback& callback) {
    mLetter = letter;
    ShowPicture(CurrentLetterSkin());
    mIcon->SetAlpha(alpha);
    mIcon->Owner().SetLocalPosition(kFilledIconPosition);
    if (callback) callback();
}

void Letter::SetLetter(char letter, float delay, LevelAniFinishCallback callback) {
    // Must come before RawSetLetter, because it moves the icon to its original position, which
    // would undo the filled one.
    StopHintJump();
    // A fade still running on the frame would go on changing the alpha set next.
    Tween::Stop(mFrame->GetNode(), Tween::Kind::Alpha);
    mFrame->SetAlpha(0);
    mHintFrame->SetAlpha(0);
    RawSetLetter(letter, 1);
    StartTask(CoIconAnimation(delay, std::move(callback)));
    // Both tasks get the same delay, so that icon and background pop together.
    StartTask(CoBgAnimation(delay));
}

Task Letter::CoIconAnimation(float delay, LevelAniFinishCallback callback) {
    const Ref<Node> icon = mIcon->GetNode();
    // RawSetLetter has already given the icon its full size, so without this the letter would be
    // seen during the delay.
    icon->SetLocalScale(0);
    if (delay > 0) co_await Seconds(delay);

    BoomParticle();
    // Targets are multiples of the cell's own scale: 1.2 * 0.57 = 0.684 here, then 0.513 and
    // 0.627. The wait is 0.05 s shorter than this tween, so the next begins before it is due to
    // end.
    Tween::Scale(icon, 0.2f, 1.2f * mLetterScale);
    co_await Seconds(0.15f);
    Tween::Scale(icon, 0.1f, 0.9f * mLetterScale);
    co_await Seconds(0.1f);
    LightParticle(kLightScale);
    Tween::Scale(icon, 0.15f, 1.1f * mLetterScale);
    co_await Seconds(0.15f);
    Tween::Scale(icon, 0.24f, mLetterScale);
    // Reached 0.15 + 0.1 + 0.15 = 0.4 s after the delay, with the last tween's 0.24 s still to
    // run.
    if (callback) callback();
}

Task Letter::CoBgAnimation(float delay) {
    mBg->Owner().SetLocalScale(mLetterScale);
    if (delay > 0) co_await Seconds(delay);
    co_await PlayScaleSteps(mBg->GetNode(), kBgPop, Vec2(mLetterScale));
}

void Letter::Hint(char letter, bool withAnim) {
    RawSetLetter(letter, kHintAlpha);
    if (!withAnim) return;
    mHintFrame->SetAlpha(1);
    // The handle lets SetLetter end the jump early when the real letter arrives.
    mHintJump = StartTask(CoHintJump());
}

Task Letter::CoHintJump() {
    constexpr Vec3 kJump{0, 10, 0};
    Tween::Move(mIcon->GetNode(), 0.2f, mOriginalIconPosition + kJump).From(mOriginalIconPosition).PingPong();
    co_await Seconds(1.25f);
    // Wherever the jump has got to after 1.25 s, this puts the icon back at rest.
    StopHintJump();
}

void Letter::StopHintJump() {
    mHintJump.Stop();
    Tween::Stop(mIcon->GetNode(), Tween::Kind::Position);
    mIcon->Owner().SetLocalPosition(mOriginalIconPosition);
}

void Letter::BlinkFrame() {
    StartTask(BlinkOnce(mFrame->GetNode()));
}

void Letter::ShowRewardDiamond() {
    // An earlier flight may have left the diamond moved and scaled.
    PutDiamondBack();
    mRewardDiamondObject->SetActive(true);
}

void Letter::HideRewardDiamond() {
    mRewardDiamondObject->SetActive(false);
}

void Letter::PutDiamondBack() {
    // Stopped first, or a flight under way would pull the diamond off the pose set next.
    Tween::StopAll(mRewardDiamondObject);
    mRewardDiamondObject->ResetPose();
}

void Letter::ShowRewardAnimation(float delay, LevelAniFinishCallback callback) {
    StartTask(CoRewardAnimation(delay, std::move(callback)));
}

Task Letter::CoRewardAnimation(float delay, LevelAniFinishCallback callback) {
    constexpr float kFlightSeconds = 0.5f;
    if (delay > 0) co_await Seconds(delay);
    Tween::MoveInWorld(mRewardDiamondObject, kFlightSeconds, Boards().GetUI<QZVUILevel>()->GetDiamondPosition());
    Tween::Scale(mRewardDiamondObject, kFlightSeconds, kLandedDiamondScale);
    // Waits 0.05 s longer than the flight, so the diamond lands before it is hidden.
    co_await Seconds(0.55f);
    HideRewardDiamond();
    // Reset only once hidden, so that the jump back to the cell is not seen.
    PutDiamondBack();
    if (callback) callback();
}

void Letter::BoomParticle() {
    StartTask(PlayOnce(mBoomParticle, kBoomScale));
}

void Letter::LightParticle(float scale) {
    StartTask(PlayOnce(mLightParticle, scale));
}

}  // namespace lune
