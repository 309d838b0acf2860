#pragma once

#include "levels/logic/level_limited.h"

namespace lune {

/// A level that pays a bonus when it is finished with steps left.
class QZVLevelLimitStep : public LimitedLevel {
    REFLECTED(QZVLevelLimitStep, LimitedLevel);

public:
    QZVLevelLimitStep();

    void OnInit(const Ref<QZVUILevel>& levelUI) override;
    void OnEnter(const ArgList& args) override;
    void OnExit() override;

protected:
    void OnAnswerIncorrect() override;
    void OnFinishWord(const std::string& word, LevelAniFinishCallback callback) override;
    int GetBonus() const override;
    void recoveryByLastPlay() override;
    void ShowBudget() override { UpdateLeftStep(); }

private:
    void UpdateLeftStep();

    int mLimitStep = 0;
    Ref<Node> mLimitStepObj;
    Ref<Label> mLeftStepLabel;
};

}  // namespace lune
