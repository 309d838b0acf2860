#pragma once

#include "levels/logic/level_base.h"

namespace lune {

class QZVAnswerAreaButterfly;

/// A level that continues the one before it with one more letter, and pays for the butterflies caught in it.
class QZVLevelButterfly : public QZVLevelBase {
    REFLECTED(QZVLevelButterfly, QZVLevelBase);

public:
    void OnInit(const Ref<QZVUILevel>& levelUI) override;
    void OnEnter(const ArgList& args) override;
    void OnExit() override;
    void OnNextStep(int step) override;

    void UpdateButterflyCount(int count);
    /// Also keeps the count for resuming.
    void SetButterflyCount(int count);
    /// The letter that this level adds to the one before it.
    std::string GetDiffAlphabet() const;
    /// Counts the previous level's answers as found.
    void SetPreLevelAnswer();
    /// Fills in the answers of an earlier visit.
    void SetPreviousWord() { QZVLevelBase::AutoFillWord(); }
    void forceResetButterfly();

protected:
    void AttachAnswerArea() override;
    void SetupWord() override;
    int GetBonus() const override;
    /// Put off until the new grid is in place; see SetPreviousWord.
    void AutoFillWord() override {}
    void recoveryByLastPlay() override;

private:
    const AnswerData& PreviousLevel() const;
    void fillBaseWord(const std::string& word);
    Task CoChangeDish();
    void ShowNewLetter(const Node& oldGroup);
    void GatherOldTiles(Node& oldGroup);
    void SpreadOntoNewDish();
    void DestroyCloneObj();

    Ref<QZVAnswerAreaButterfly> mButterflyArea;
    Ref<Node> mButterflyCntObj;
    Ref<Label> mButterflyCntLabel;
    Ref<Node> mQuestBtn, mDressBtn, mVipNode;
    /// Copies of the old dish's tiles, by index, and last that of the new letter.
    std::vector<Ref<Node>> mCloneList;
    Ref<Node> mSpecialWordObjClone;
};

}  // namespace lune
