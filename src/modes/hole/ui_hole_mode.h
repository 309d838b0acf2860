#pragma once

#include <string>
#include <vector>

#include "modes/ui_mode_base.h"

namespace lune {

class Hole;
class HoleWord;

/// The hole mode: words stand on a table, and the player drags a hole under every real one, sparing the misspelling.
class QZVUIHoleMode : public QZVUIModeBase {
    REFLECTED(QZVUIHoleMode, QZVUIModeBase);

public:
    /// Drops the first word that the hole's world box has reached, and tells whether there was one.
    bool CheckDrop(const Rect& holeBox);
    /// Makes the words that the box touches tremble, and the others rest.
    void CheckIntersect(const Rect& holeBox);
    /// How large things are at a height of the board: 1 at the table's near edge, less further up.
    float GetPerspectiveScale(float y) const;
    void SetGuildHandVisible(bool visible) { mGuideObject->SetActive(visible); }

    void OnCloseBtnClick() { Pause(); }

    /// The table's lower and upper edges in the board's space, each as (left end, right end, height).
    Vec3 mNearInfo{0};
    Vec3 mFarInfo{0};

protected:
    void OnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

    // There is no clock in this mode.
    void StartCountdown() override {}
    void StopCountdown() override {}

    void Continue() override;
    void Restart() override;
    void AnswerRight(const Ref<Component>& /*word*/) override { StartTask(CoAnswerRight()); }
    void AnswerWrong(const Ref<Component>& /*word*/) override { StartTask(CoAnswerWrong()); }
    void NextRound() override { StartTask(CoNextRound()); }
    int GetBestScore() const override;
    void SetBestScore(int score) override;
    void OnTimeout() override;
    ModeType GetMode() const override { return ModeType::eHoleMode; }

private:
    void Reset();
    void StartPlay();
    void ShowRound();
    void Clear();
    void SetupWords();
    void AddWord(const std::string& word, float offset);
    void StopShake();
    void StopRocking();
    void ParkPassBanner(float x);

    Task CoAnswerRight();
    Task CoShowPassBanner();
    Task CoAnswerWrong();
    Task CoNextRound();

    Ref<Hole> mHole;
    Ref<Label> mScoreAniLabel;
    std::vector<Ref<Node>> mSlotList;  ///< From near to far.
    Ref<Node> mShakeNode;
    Ref<Node> mPassNode;
    Ref<Node> mGuideObject;

    int mLetterAtlasIdx = 1;
    int mRoundId = 1;
    std::vector<std::string> mRightWordList;
    std::vector<Ref<HoleWord>> mWordList;  ///< Those still standing.
};

}  // namespace lune
