#pragma once

#include <vector>

#include "economy/quests/quest_type.h"
#include "ui/framework/ui.h"
#include "ui/widgets/grid_helper.h"

namespace lune {

class Label;
class ProgressBar;
class Widget;

/// The cups and the quests. Each bar runs on from where it stood at the last visit, and a bar that fills up claims its
/// stage by itself.
///
/// Line 0 holds the cups, lines 1 to 5 are the quests of those numbers, and each line after them tells of a quest's
/// last claimed stage.
class QZVUIQuest : public QZVUI {
    REFLECTED(QZVUIQuest, QZVUI);

public:
    void OnBlackBtnClick() { Close(); }
    /// Claims a waiting stage. Not for a button while that quest's bar runs, which would then claim the next one too.
    void OnBtnClaimClick(QZVQuestType type);

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    /// For a bar to start from the progress that the last visit showed.
    static constexpr int kFromLastOpen = -1;

    void updateView();
    void updateItemAtIndex(int idx, bool isInit);
    void updateUncompleteItem(int idx, int progress);
    void updateCompleteItem(int idx);
    void UpdateCups(bool isInit);
    Ref<Node> QuestLine(QZVQuestType type) const;
    void CenterOnChilFinished(int /*page*/) {}

    void OnReceivedQuestReward(QZVQuestType type, int preDiamond, int curDiamond);
    Task CoPlayProgressChangeAnim(Ref<ProgressBar> bar, Ref<Label> label, int start, int end, int target,
                                  QZVQuestType type);
    Task CoPlayUnlockCupAnim(Ref<Node> cup, Ref<Label> label);
    /// Shows one of the effect skeleton's animations for a while, drawn right after `above`.
    Task CoPlayEffect(Ref<Node> place, Ref<Widget> above, const char* animation, float seconds);

    Ref<Label> mDiamondLabel;
    Ref<Node> mDiamondSpt;
    Ref<Node> mBtnBackObj;
    Ref<Grid> mGrid;
    Ref<Node> mItemTemplate;
    Ref<Node> mEffectTemplate;
    QZVGridHelper mHelper;
    int mMinItemNum = 1 + static_cast<int>(kQuestTypes.size());
    std::vector<QZVQuestType> mFinishList;  ///< The quests of the lines from mMinItemNum on.
    int mPlayingAnimNum = 0;
    std::vector<QZVQuestType> mRewardList;  ///< The quests whose bars are on their way to a claim.
};

}  // namespace lune
