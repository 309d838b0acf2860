#pragma once

#include <vector>

#include "modes/ui_mode_base.h"

namespace lune {

class EndlessScene;
class Hero;
class RoadCleanStep;
class RoadCleanWord;

/// The road-clean mode: the player steers a runner through the one real word of each row that lies across the road.
/// A round ends at a misspelling or at the finish line.
class QZVUIRoadClean : public QZVUIModeBase {
    REFLECTED(QZVUIRoadClean, QZVUIModeBase);

public:
    /// Judges a step by the word that the runner has touched.
    void Check(const Ref<RoadCleanStep>& step, const Ref<RoadCleanWord>& word);

    void OnPauseBtnClick() { Pause(); }

protected:
    void OnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnUpdate() override;

    // There is no clock in this mode.
    void StartCountdown() override {}
    void StopCountdown() override {}

    void Pause() override;
    void Resume() override;
    void Continue() override;
    void Restart() override;
    void AnswerRight(const Ref<Component>& param) override;
    void AnswerWrong(const Ref<Component>& param) override;
    void GameOver() override;
    void ChallengeSuccess() override;
    void NextRound() override { StartTask(CoNextRound()); }
    int GetBestScore() const override;
    void SetBestScore(int score) override;
    ModeType GetMode() const override { return ModeType::eCleanMode; }

private:
    enum class RoundPhase {
        Running,
        /// A misspelling was hit. The runner runs on while that is shown, but the finish line no longer counts.
        Lost,
        /// The runner waits for the next round.
        Over,
    };

    void Reset();
    void StartPlay();
    void ShowRound();
    Ref<RoadCleanStep> MakeStep() const;
    void RecycleStep(Ref<RoadCleanStep> step);
    void Clear();
    /// Sets the runner going, unless something still holds it.
    void RunIfFree();

    Task CoAnswerRight(Ref<RoadCleanStep> step);
    Task CoAnswerWrong(Ref<RoadCleanStep> step);
    Task CoNextRound();

    Ref<Hero> mHero;
    Ref<EndlessScene> mEndlessScene;
    Ref<Node> mTerminal;
    Ref<Label> mScoreAniLabel;

    int mRoundId = 1;
    int mLetterAtlasIdx = 1;
    std::vector<Ref<RoadCleanStep>> mStepList;
    RoundPhase mPhase = RoundPhase::Over;
};

}  // namespace lune
