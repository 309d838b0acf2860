#pragma once

#include <string>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"
#include "engine/reflect/args.h"
#include "ui/guide/guide_model.h"

namespace lune {

class QZVIGuide;

/// Starts a guide when its trigger fires, one at a time, and walks the overlay and the boards through its steps.
///
/// The overlay board "Guide" is called by name: OnNextStep(step), OnStepFinish() and OnGuideFinish().
class QZVGuideManager : public QZVIModule, public Singleton<QZVGuideManager> {
public:
    /// The running guide, or the last one run.
    int mGuideId = 0;
    /// The index of its current step; -1 before the first.
    int mStep = -1;
    bool mIsGuide = false;

    Task OnInit() override;
    void OnUnInit() override;

    /// Starts the first unfinished guide that the trigger fits. The level triggers take [level id].
    bool TryStartGuide(GuideTriggerType triggerType, const ArgList& args = {});
    void StartGuide(int guideId);
    /// The overlay calls it when it has opened, to begin the first step.
    void NextStep();
    void StepFinished();
    /// Ends the running guide, if any, and leaves it to be shown again. The level board calls it as it closes.
    void AbandonGuide();

    const StepData& CurrentStep() const;

private:
    void BindEvent();
    void UnBindEvent();
    void OnEnterLevel(int levelId, float delay);
    void OnEnterLevelOnlyOnce(int levelId, float delay);
    void OnLimitTimeLevel(int levelId, float delay);
    void OnLimitStepLevel(int levelId, float delay);
    void OnSpecialLevel(int levelId);
    void OnExtraWord(const std::string& extraWord);
    void StartAfter(float delay, GuideTriggerType triggerType, int levelId);

    void GuideFinished();
    /// The board that the current step points at, noted in mGuideUIList; null when there is none to tell.
    QZVIGuide* MeetTarget();
    void ReleaseTargets();

    std::vector<QZVIGuide*> mGuideUIList;
};

}  // namespace lune
