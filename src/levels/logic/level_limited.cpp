/*
 * Keeps the shared side of a level with a budget: the counter, the board that explains it, and the
 * reaction when an answer adds to it. A subclass owns the number and passes it in. UseCounter has
 * to run first, since the other steps rely on the nodes it finds. Earn raises the number, records
 * it for a later resume and starts two animations, one of which redraws the counter through the
 * subclass's ShowBudget.
 */
#include "levels/logic/level_limited.h"

#include "engine/animation/skeleton.h"
#include "engine/base/scope_exit.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/last_play_level_status.h"
#include "ui/framework/ui_manager.h"
#include "ui/guide/guide_model.h"
#include "ui/widgets/counter_bump.h"

namespace lune {
namespace {

constexpr Vec3 kEffectStart{20, 10, 0};
constexpr Vec3 kEffectEnd{20, 133, 0};

}  // namespace

REGISTER_CLASS(LimitedLevel) {}

Ref<Label> LimitedLevel::UseCounter(const Ref<Node>& counter) {
    mLevelModeObj = QZVGetChild("LevelMode");
    mAddEffectTemplate = QZVGetChild("LevelMode/EffectTemplate");
    mNumLightAni = QZVGetChild<Skeleton>("LevelMode/Light/LightAni");
    mCounter = counter;
    mCounterLabel = QZVGetChild(mCounter, "Label");
    return mCounterLabel->Get<Label>();
}

bool LimitedLevel::Introduce() {
    // A replay leaves the mode node untouched, and while that node is inactive IsInForce keeps the
    // budget out of play.
    if (QZVLevelModel::Inst().IsLevelFinished(mLevelId)) return false;
    mLevelModeObj->SetActive(true);
    mCounter->SetActive(true);

    // The first time, it is the tutorial that explains the rules.
    if (!QZVGuideModel::Inst().ReadGuideFinish(mKind.guideId)) return false;
    Boards().OpenUI("CommonBoard", {mKind.title, mKind.explanation, mKind.closeMessage});
    return true;
}

void LimitedLevel::OnExit() {
    QZVLevelBase::OnExit();
    mAnswerData = nullptr;
    mLevelModeObj->SetActive(false);
    mCounter->SetActive(false);
    // Running tweens go first, or they would overwrite the scale and alpha restored below.
    Tween::StopAll(mCounterLabel);
    mCounterLabel->SetLocalScale(1);
    mCounterLabel->Get<Label>()->SetAlpha(1);
}

bool LimitedLevel::IsResumed() const {
    return mIsRecoveryLastPlayParam && !LastPlayLevelStatus::Inst().mIsFirstPlay;
}

bool LimitedLevel::IsInForce(int budget) const {
    return budget > 0 && mLevelModeObj->IsActiveSelf();
}

void LimitedLevel::Earn(int& budget, int amount) {
    // A spent budget stays spent: with 0 left, earning 5 still leaves 0.
    if (!IsInForce(budget) || amount <= 0) return;
    budget += amount;
    // The label takes a moment to catch up, in which the player might leave.
    LastPlayLevelStatus::Inst().updateParam(budget);
    StartTask(CoPlayEffect(amount));
    StartTask(CoPlayLightEffect());
}

Task LimitedLevel::CoPlayEffect(int count) {
    if (mKind.effectDelay > 0) co_await Seconds(mKind.effectDelay);
    const Ref<Node> effect = Node::Instantiate(mAddEffectTemplate, mCounterLabel, kEffectStart);
    // The guard removes the copy however the coroutine ends, even if its frame is destroyed during
    // a wait.
    const ScopeExit remove([&] {
        if (effect) effect->Destroy();
    });
    effect->SetActive(true);
    effect->Require<Label>("Label")->SetText(fmt::format("+{}", count));

    Tween::Scale(effect, 0.15f, mKind.effectPeakScale).From(0);
    Tween::Scale(mCounterLabel, 0.3f, mKind.labelPeakScale).From(1);
    co_await Seconds(0.15f);
    Tween::Scale(effect, 0.2f, mKind.effectRestScale);
    co_await Seconds(0.2f);
    // By now 0.35 s have passed, so the label's 0.3 s growth is over before it shrinks back.
    Tween::Scale(mCounterLabel, 0.2f, 1);
    Tween::Fade(effect, 0.6f, 0).From(1).Delay(0.3f);
    Tween::Move(effect, 0.6f, kEffectEnd);
    co_await Seconds(0.6f);
}

Task LimitedLevel::CoPlayLightEffect() {
    return PlayCounterBump(mCounterLabel, mNumLightAni, BumpPace::Slow, [this] { ShowBudget(); });
}

}  // namespace lune
