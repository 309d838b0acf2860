#pragma once

#include "levels/logic/level_limited.h"

namespace lune {

/// A level that pays a bonus when it is finished before its countdown ends.
class QZVLevelLimitTime : public LimitedLevel {
    REFLECTED(QZVLevelLimitTime, LimitedLevel);

public:
    QZVLevelLimitTime();

    void OnInit(const Ref<QZVUILevel>& levelUI) override;
    void OnEnter(const ArgList& args) override;
    void OnExit() override;
    void OnStartGuide(int guideId) override;
    void OnGuideFinish() override;

protected:
    void OnAnswerIncorrect() override;
    void OnFinishWord(const std::string& word, LevelAniFinishCallback callback) override;
    int GetBonus() const override;
    void recoveryByLastPlay() override;
    void ShowBudget() override { UpdateLeftTime(); }

private:
    void UpdateLeftTime();
    void StartTimer();
    void DestroyTimer();
    /// True when the countdown is over.
    bool OnCountdown();
    void OnCloseCommonBoard(const std::string& message);
    void OnSwitchLimitTimeLevelStatus(bool pauseTime) { mIsPauseTime = pauseTime; }

    int mLimitTime = 0;
    int mTimerIdx = 0;
    bool mIsPauseTime = false;
    Ref<Node> mLimitTimeObj;
    Ref<Label> mLeftTimeLabel;
};

}  // namespace lune
