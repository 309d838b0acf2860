/*
 * Turns game events into guides and leads one guide at a time through its steps. An event handler,
 * at once or after a delay, asks TryStartGuide for a fitting unfinished guide. StartGuide opens
 * the overlay, which calls NextStep, and each StepFinished moves on until the step list is used
 * up. mGuideUIList gathers the boards met on the way, so that ReleaseTargets can tell them of the
 * end. mIsGuide stays set from StartGuide until then, and makes TryStartGuide refuse.
 */
#include "ui/guide/guide_manager.h"

#include <algorithm>
#include <utility>

#include "core/event.h"
#include "core/timer.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "levels/catalogue/level_model.h"
#include "levels/logic/draw_state.h"
#include "levels/play/level_manager.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_manager.h"
#include "ui/guide/i_guide.h"

namespace lune {
namespace {

constexpr const char* kOverlay = "Guide";
constexpr const char* kLevelBoard = "Level";

bool IsUnfinishedLevelOfType(int levelId, QZVLevelType type) {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    return levels.GetLevel(levelId).LevelType == type && !levels.IsLevelFinished(levelId);
}

/// Whether the guide's own condition holds, now that its trigger has fired with `args`.
bool Qualifies(const GuideData& guide, const ArgList& args) {
    switch (guide.TriggerType) {
        using enum GuideTriggerType;
        case eEnterLevel:
        case eEnterLevelOnlyOnece: {
            const int levelId = args.Get<int>(0);
            // With TriggerArgs "5", entering level 5 fits; the once-only kind also needs level 5
            // to be unfinished.
            return levelId == ParseInt(guide.TriggerArgs) &&
                   (guide.TriggerType == eEnterLevel || !QZVLevelModel::Inst().IsLevelFinished(levelId));
        }
        // These have no further condition here; for the level kinds the handlers below check the
        // type first.
        case eExtraWord:
        case eSpecialLevelAniFinish:
        case eLimitTime:
        case eLimitStep: return true;
    }
    return false;
}

}  // namespace

Task QZVGuideManager::OnInit() {
    BindEvent();
    co_return;
}

void QZVGuideManager::OnUnInit() {
    mGuideId = 0;
    UnBindEvent();
}

void QZVGuideManager::BindEvent() {
    // The guide model must have loaded by now, since an empty list leaves all the events unbound.
    if (QZVGuideModel::Inst().GetUnfinishedGuide().empty()) return;
    QZVEvent::EnterLevelEvent.Add(this, &QZVGuideManager::OnEnterLevel);
    QZVEvent::ExtraWordEvent.Add(this, &QZVGuideManager::OnExtraWord);
    QZVEvent::SpecialLevelAniFinishEvent.Add(this, &QZVGuideManager::OnSpecialLevel);
    // Four handlers share EnterLevelEvent, one for each trigger type; mIsGuide lets the first that
    // finds a guide win.
    QZVEvent::EnterLevelEvent.Add(this, &QZVGuideManager::OnEnterLevelOnlyOnce);
    QZVEvent::EnterLevelEvent.Add(this, &QZVGuideManager::OnLimitTimeLevel);
    QZVEvent::EnterLevelEvent.Add(this, &QZVGuideManager::OnLimitStepLevel);
}

void QZVGuideManager::UnBindEvent() {
    QZVEvent::EnterLevelEvent.Remove(this, &QZVGuideManager::OnEnterLevel);
    QZVEvent::ExtraWordEvent.Remove(this, &QZVGuideManager::OnExtraWord);
    QZVEvent::SpecialLevelAniFinishEvent.Remove(this, &QZVGuideManager::OnSpecialLevel);
    QZVEvent::EnterLevelEvent.Remove(this, &QZVGuideManager::OnEnterLevelOnlyOnce);
    QZVEvent::EnterLevelEvent.Remove(this, &QZVGuideManager::OnLimitTimeLevel);
    QZVEvent::EnterLevelEvent.Remove(this, &QZVGuideManager::OnLimitStepLevel);
}

void QZVGuideManager::OnEnterLevel(int levelId, float delay) {
    StartAfter(delay, GuideTriggerType::eEnterLevel, levelId);
}

void QZVGuideManager::OnEnterLevelOnlyOnce(int levelId, float delay) {
    StartAfter(delay, GuideTriggerType::eEnterLevelOnlyOnece, levelId);
}

void QZVGuideManager::OnLimitTimeLevel(int levelId, float delay) {
    if (IsUnfinishedLevelOfType(levelId, QZVLevelType::eLimitTime))
        StartAfter(delay, GuideTriggerType::eLimitTime, levelId);
}

void QZVGuideManager::OnLimitStepLevel(int levelId, float delay) {
    if (IsUnfinishedLevelOfType(levelId, QZVLevelType::eLimitStep))
        StartAfter(delay, GuideTriggerType::eLimitStep, levelId);
}

void QZVGuideManager::OnSpecialLevel(int levelId) {
    if (IsUnfinishedLevelOfType(levelId, QZVLevelType::eButterfly)) {
        TryStartGuide(GuideTriggerType::eSpecialLevelAniFinish, {levelId});
    }
}

void QZVGuideManager::OnExtraWord(const std::string&) {
    // The traced word stays on the dish while the guide talks about it.
    if (TryStartGuide(GuideTriggerType::eExtraWord)) {
        Boards().CallUIMethod(kLevelBoard, "ChangeState", {DrawState::eGuide});
    }
}

void QZVGuideManager::StartAfter(float delay, GuideTriggerType triggerType, int levelId) {
    if (delay <= 0) {
        TryStartGuide(triggerType, {levelId});
        return;
    }
    QZVTimer::Inst().After(delay, [this, triggerType, levelId] {
        // The player may have left during the delay, or gone to another level, where the guide
        // would not belong.
        const bool stillThere = Boards().IsOpen(kLevelBoard) && QZVLevelManager::Inst().mCurrentLevelId == levelId;
        if (stillThere) TryStartGuide(triggerType, {levelId});
    });
}

bool QZVGuideManager::TryStartGuide(GuideTriggerType triggerType, const ArgList& args) {
    if (mIsGuide) return false;
    const QZVGuideModel& model = QZVGuideModel::Inst();
    for (const int id : model.GetUnfinishedGuide()) {
        const GuideData& guide = model.GetGuideData(id);
        // A guide waits while its predecessor is on the unfinished list; a PreId that is not on it
        // holds nothing back. Among several guides that fit, list order decides.
        if (!model.IsUnfinished(guide.PreId) && guide.TriggerType == triggerType && Qualifies(guide, args)) {
            StartGuide(id);
            return true;
        }
    }
    return false;
}

void QZVGuideManager::StartGuide(int guideId) {
    mIsGuide = true;
    mGuideId = guideId;
    mStep = -1;
    // The fields are set first, because a loaded overlay opens within this call and may ask for
    // the first step at once.
    Boards().OpenUI(kOverlay, {guideId});
}

const StepData& QZVGuideManager::CurrentStep() const {
    return At(QZVGuideModel::Inst().GetGuideData(mGuideId).StepList, mStep);
}

void QZVGuideManager::NextStep() {
    if (mGuideId == 0 || !mIsGuide) return;
    // With three steps and mStep at 2, 3 >= 3 ends the guide. mStep stays at 2, so GuideFinished
    // can still read the last step.
    if (mStep + 1 >= std::ssize(QZVGuideModel::Inst().GetGuideData(mGuideId).StepList)) {
        GuideFinished();
        return;
    }
    ++mStep;
    // Looked up after the increment, since MeetTarget reads the current step. Only a target of
    // step 0 hears OnStartGuide.
    QZVIGuide* target = MeetTarget();
    if (target && mStep == 0) target->OnStartGuide(mGuideId);
    Boards().CallUIMethod(kOverlay, "OnNextStep", {mStep});
    if (target) target->OnNextStep(mStep);
}

void QZVGuideManager::StepFinished() {
    // No step has begun while the overlay is still loading.
    if (!mIsGuide || mStep < 0) return;
    Boards().CallUIMethod(kOverlay, "OnStepFinish");
    if (QZVIGuide* target = MeetTarget()) target->OnStepFinish(mStep);
    NextStep();
}

void QZVGuideManager::GuideFinished() {
    Boards().CallUIMethod(kOverlay, "OnGuideFinish");
    MeetTarget();
    // The boards hear of the end only when the last step names one.
    if (CurrentStep().TragetUI.empty()) mGuideUIList.clear();
    ReleaseTargets();
    QZVGuideModel::Inst().SetGuildFinish(mGuideId, true);
}

void QZVGuideManager::AbandonGuide() {
    if (!mIsGuide) return;
    // This also cancels an overlay that is still loading. SetGuildFinish is not called, so the
    // guide stays unfinished.
    Boards().CloseUI(kOverlay);
    ReleaseTargets();
}

QZVIGuide* QZVGuideManager::MeetTarget() {
    // GetUI gives hidden boards too, but not ones still loading. The count keeps a board that
    // serves several steps from being told of the end twice.
    QZVIGuide* target = Boards().GetUI(CurrentStep().TragetUI).As<QZVIGuide>().Get();
    if (target && std::ranges::count(mGuideUIList, target) == 0) mGuideUIList.push_back(target);
    return target;
}

void QZVGuideManager::ReleaseTargets() {
    // mIsGuide is cleared after the boards were told, so TryStartGuide refuses a guide asked for
    // from OnGuideFinish.
    for (QZVIGuide* target : std::exchange(mGuideUIList, {})) target->OnGuideFinish();
    mIsGuide = false;
}

}  // namespace lune
