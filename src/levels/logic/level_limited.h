#pragma once

#include "levels/logic/level_base.h"

namespace lune {

/// What step- and time-limited levels share: a budget that answers add to and wrong words take from, and the counter
/// that shows it. Running out only costs the bonus.
class LimitedLevel : public QZVLevelBase {
    REFLECTED(LimitedLevel, QZVLevelBase);

public:
    void OnExit() override;

protected:
    /// How a level type presents its budget.
    struct Kind {
        const char* closeMessage;  ///< What the information board raises when it is dismissed.
        const char* title;
        const char* explanation;
        int guideId;
        float effectDelay;
        float effectPeakScale;
        float effectRestScale;
        float labelPeakScale;
    };

    explicit LimitedLevel(const Kind& kind) : mKind(kind) {}

    /// Takes the level type's own counter, and returns its label.
    Ref<Label> UseCounter(const Ref<Node>& counter);
    /// Shows the counter of an unfinished level. True when that also opened the information board.
    bool Introduce();
    /// Whether the budget that the base entry restored is to be kept.
    bool IsResumed() const;
    void Earn(int& budget, int amount);
    /// False when the budget is spent, or plays no part because the level is being replayed.
    bool IsInForce(int budget) const;
    bool HasWonBonus(int budget) const { return budget > 0 && mIsLevelFinished && mIsFirstPass; }
    virtual void ShowBudget() = 0;

    const AnswerData* mAnswerData = nullptr;

private:
    Task CoPlayEffect(int count);
    Task CoPlayLightEffect();

    Kind mKind;
    Ref<Node> mLevelModeObj;
    Ref<Node> mCounter;
    Ref<Node> mCounterLabel;
    Ref<Node> mAddEffectTemplate;
    Ref<Skeleton> mNumLightAni;
};

}  // namespace lune
