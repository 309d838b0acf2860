#pragma once

#include "levels/answers/answer_area.h"

namespace lune {

class Butterfly;
class QZVLevelButterfly;

/// The answer area of a butterfly level. It grows out of the previous level's grid, and keeps a butterfly on one
/// unsolved answer: finding that answer catches it, and finding any other sends it one cell further.
class QZVAnswerAreaButterfly : public QZVAnswerArea {
    REFLECTED(QZVAnswerAreaButterfly, QZVAnswerArea);

public:
    void Setup(const Ref<QZVLevelBase>& levelLogic) override;
    void OnEnter(const ArgList& args) override;
    void OnExit() override;
    void SetAnswer(const std::string& word, LevelAniFinishCallback callback) override;
    bool ShowTips(bool withAnim) override;
    void BlinkUnfinishAnswer() override;

    /// Fills in an answer that the previous level has found already.
    void SetBaseAnswer(const std::string& word) { RawSetAnswer(word); }
    /// Empty while there is no butterfly.
    const std::string& GetButterflyWord() const { return mButterflyWord; }
    int GetButterflyCount() const { return mButterflyCount; }
    void SetButterflyCount(int count) { mButterflyCount = count; }
    /// Puts the butterfly back on the first cell of its answer.
    void forceResetButterfly();

private:
    Task CoEnter(int levelId);
    void MorphInto(int levelId);
    void DestroyClone();
    /// Moves the grid into view or far out of it.
    void MoveTable(bool visible);
    void AnnounceEntry();
    void OnSignFinish();

    void SetButterflyWord();
    /// The index of an unsolved answer that has had no butterfly yet, or -1.
    int RandomButterflyWord();
    void CatchButterfly();
    void ShowButterfly(int index);
    void RecycleButterfly();
    void updateButterflyVisible();

    Ref<QZVLevelButterfly> mButterflyLogic;
    Ref<Node> mAnswerRoot;
    Ref<Node> mCloneObj;  ///< The previous level's grid, while it turns into the new one.
    TaskHandle mEntry;
    bool mIsPassBefore = false;
    bool mSendAniFinishEventAfterSignClose = false;

    std::string mButterflyWord;
    int mStep = 0;
    int mButterflyCount = 0;
    std::set<int> mButterflyWordFlagList;
    std::vector<Ref<Butterfly>> mButterflyList;  ///< One piece on each cell of the butterfly's answer.
};

}  // namespace lune
