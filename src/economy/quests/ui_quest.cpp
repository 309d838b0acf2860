/*
 * Draws the cups, the quests and a line for each quest with a claimed stage, and pays rewards as
 * its bars fill. Opening builds the lines from the model and starts the bars; a bar that reaches
 * its target claims the stage, and the model answers with ReceivedQuestReward. The handler sends
 * diamonds flying and refreshes the completed line and the cups, after which the bar's task goes
 * on to the next stage. mRewardList and mPlayingAnimNum record unfinished runs, so that closing
 * can make the claims they still owe.
 */
#include "economy/quests/ui_quest.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/event.h"
#include "core/player_data.h"
#include "core/storage/transaction.h"
#include "economy/diamond_flight.h"
#include "economy/quests/quest_model.h"
#include "engine/animation/skeleton.h"
#include "engine/widgets/controls/layout.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "ui/framework/render_queue_modifier.h"

namespace lune {
namespace {

constexpr Vec2 kLineSize{650, 180};
constexpr int kCupLine = 0;

constexpr float kEffectScale = 100;
constexpr float kBarEffectSeconds = 0.6f;
// A share of the whole bar and not a number of points, so large and small targets fill at the same
// pace: an empty bar needs 1 / 0.006, about 167 steps.
constexpr float kFillPerStep = 0.006f;
constexpr float kFillStepSeconds = 0.006f;
constexpr float kRestAfterFill = 0.1f;
constexpr float kCupDelay = 0.5f;
constexpr float kCupEffectSeconds = 0.8f;

QZVQuestModel& Quests() {
    return QZVQuestModel::Inst();
}

std::string Fraction(int part, int whole) {
    return fmt::format("{0}/{1}", part, whole);
}

float Share(int part, int whole) {
    // Cast before dividing, since 30 / 120 in integers is 0 and not 0.25. The whole must not be 0.
    return static_cast<float>(part) / static_cast<float>(whole);
}

std::string Goal(const QZVQuestCfgData& stage) {
    // The text comes from config, so fmt can check it only at run time. A quest without a
    // description gives an empty goal.
    return fmt::format(fmt::runtime(Quests().getQuestDescription(stage.type)), stage.target);
}

void ShowQuestIcon(Node& line, QZVQuestType type) {
    line.Require<Sprite>("NormalItem/Board/Icon")->SetSpriteName(fmt::format("quest_{}", static_cast<int>(type)));
}

void ClaimCurrentStage(QZVQuestType type) {
    // Spans the saved stage, the diamonds and whatever the event's listeners store.
    const Transaction transaction;
    Quests().getQuestReward(type, Quests().getCurrentStage(type));
}

}  // namespace

REGISTER_CLASS(QZVUIQuest) {
    METHOD(OnBlackBtnClick);
    METHOD(OnBtnClaimClick);
}

void QZVUIQuest::OnInit() {
    mDiamondLabel = QZVGetChild<Label>("Board/Diamond/DiamondLabel");
    mDiamondSpt = QZVGetChild("Board/Diamond/DiamondSprite");
    mBtnBackObj = BindButton("Board/BtnBack", "OnBlackBtnClick");
    mGrid = QZVGetChild<Grid>("Board/ScrollView/Grid");
    mItemTemplate = QZVGetChild("Board/TemplateItem");
    mEffectTemplate = QZVGetChild("Board/TemplateEffect");
    const auto onCentred = [this](int page) { CenterOnChilFinished(page); };
    mHelper.Init(mGrid, mItemTemplate, {}, onCentred, {0, 0}, 1, 1, kLineSize);
}

void QZVUIQuest::OnUnInit() {
    mHelper.UnInit();
    DelOnClickWithAnimation(mBtnBackObj);
}

void QZVUIQuest::OnOpen(const ArgList&) {
    const Transaction transaction;
    mFinishList.clear();
    mPlayingAnimNum = 0;
    updateView();
    // Has to follow updateView, whose bars start from the stored progress that this overwrites.
    Quests().saveLastOpenProgress(-1, QZVQuestType::CookPoint);
    QZVEvent::ReceivedQuestReward.Add(this, &Self::OnReceivedQuestReward);
}

void QZVUIQuest::OnClose() {
    // Stopped first, so that no bar can make a claim that the loop below makes as well.
    StopAllTasks();
    // Removed before the claims below, so they set off no flights or line updates on a closing
    // board.
    QZVEvent::ReceivedQuestReward.Remove(this, &Self::OnReceivedQuestReward);
    mHelper.ClearAllPage();
    if (std::exchange(mPlayingAnimNum, 0) == 0) return;

    {
        const Transaction transaction;
        // The quests listed here had a reached stage still to claim. Swapping the list out leaves
        // it empty for the next opening.
        for (const QZVQuestType type : std::exchange(mRewardList, {})) ClaimCurrentStage(type);
    }
    QZVPlayerData::Inst().AnnounceCredit(0);
}

void QZVUIQuest::OnBtnClaimClick(QZVQuestType type) {
    // getQuestReward does not test whether the target is met, so the test has to be made here.
    if (Quests().isExistReward(type)) ClaimCurrentStage(type);
}

void QZVUIQuest::updateView() {
    for (const QZVQuestType type : kQuestTypes) {
        // A current stage above 1 means that stage 1 is claimed. With two such quests the grid
        // gets 6 + 2 = 8 lines.
        if (Quests().getCurrentStage(type) > 1) mFinishList.push_back(type);
    }
    mHelper.AddElement(mMinItemNum + static_cast<int>(mFinishList.size()));
    for (int idx = 0; idx < mHelper.GetElementCount(); ++idx) updateItemAtIndex(idx, true);
    mGrid->Owner().GetInParents<ScrollView>()->JumpTo(0);
}

void QZVUIQuest::updateItemAtIndex(int idx, bool isInit) {
    if (idx == kCupLine) {
        UpdateCups(isInit);
    } else if (idx < mMinItemNum) {
        updateUncompleteItem(idx, kFromLastOpen);
    } else {
        updateCompleteItem(idx);
    }
}

Ref<Node> QZVUIQuest::QuestLine(QZVQuestType type) const {
    return mHelper.GetElement(static_cast<int>(type))->Require("NormalItem/Board/Uncomplete");
}

void QZVUIQuest::UpdateCups(bool isInit) {
    const Ref<Node> line = mHelper.GetElement(kCupLine);
    line->Require("TopItem")->SetActive(true);
    line->Require("NormalItem")->SetActive(false);

    const int points = Quests().getCurrentCupPoint();
    for (int i = 0; i < Quests().getCupNum(); ++i) {
        const int target = Quests().getCupTargetPoint(i);
        const Ref<Node> cup = line->Require(fmt::format("TopItem/CupList/Cup{}", i + 1));
        const Ref<Label> label = cup->Require<Label>("LabelProgress");
        label->SetText(Fraction(points, target));
        if (isInit) {
            cup->Require("No")->SetActive(points < target);
            label->Owner().SetActive(points < target);
            cup->Require("Yes")->SetActive(points >= target);
        } else if (points == target) {
            // A claim adds one point, so a target is hit exactly once on the way up: a cup with
            // target 10 plays this at 10 and not again at 11.
            StartTask(CoPlayUnlockCupAnim(cup, label));
        }
    }
}

void QZVUIQuest::updateUncompleteItem(int idx, int progress) {
    const auto type = static_cast<QZVQuestType>(idx);
    const bool isExhausted = Quests().isQuestExhausted(type);
    const QZVQuestCfgData* stage =
        Quests().getQuestData(type, isExhausted ? Quests().readFinishQuestStage(type) : Quests().getCurrentStage(type));
    if (!stage) return;

    int start = progress < 0 ? Quests().getLastOpenProgress(idx - 1) : progress;
    if (isExhausted) {
        // The start equals the target, so the bar stands full and no run begins that would claim
        // again.
        start = stage->target;
    } else if (start >= stage->target) {
        // The last visit ended before it got to this stage, so the bar has it all to run.
        Quests().saveLastOpenProgress(-1, type);
        start = 0;
    }

    const Ref<Node> line = QuestLine(type);
    const Ref<ProgressBar> bar = line->Require<ProgressBar>("ProgressBar");
    const Ref<Label> label = line->Require<Label>("LabelProgress");
    bar->SetValue(Share(start, stage->target));
    label->SetText(Fraction(start, stage->target));
    line->Require<Label>("LabelContent")->SetText(Goal(*stage));
    line->Require<Label>("LabelReward")->SetText(std::to_string(stage->rewardDiamond));
    ShowQuestIcon(*mHelper.GetElement(idx), type);

    // Progress past the target is cut off for this stage. From 30, with a total of 120 and a
    // target of 100, the bar runs to 100 and claims; a next stage with target 200 then runs from 0
    // to 120.
    const int end = std::min(Quests().getCurrentProgress(type), stage->target);
    if (start < end) StartTask(CoPlayProgressChangeAnim(bar, label, start, end, stage->target, type));
}

void QZVUIQuest::updateCompleteItem(int idx) {
    const QZVQuestType type = At(mFinishList, idx - mMinItemNum);
    const Ref<Node> line = mHelper.GetElement(idx);
    line->Require("NormalItem/Board/Uncomplete")->SetActive(false);
    line->Require("NormalItem/Board/Complete")->SetActive(true);
    ShowQuestIcon(*line, type);
    if (const QZVQuestCfgData* stage = Quests().getQuestData(type, Quests().readFinishQuestStage(type))) {
        line->Require<Label>("NormalItem/Board/Complete/LabelResult")->SetText(Goal(*stage));
    }
}

void QZVUIQuest::OnReceivedQuestReward(QZVQuestType type, int preDiamond, int curDiamond) {
    // Other claims may be paid during the flight, so the balance is read only when it lands.
    kQuickFlight.ToLevelCounter(QuestLine(type)->Require("Sprite"),
                                [reward = curDiamond - preDiamond] { QZVPlayerData::Inst().AnnounceCredit(reward); });

    // Kept as an index, since push_back may invalidate iterators. A quest not found gives the
    // list's size, which is its place once appended.
    const auto place = std::ranges::find(mFinishList, type) - mFinishList.begin();
    if (place == std::ssize(mFinishList)) {
        mFinishList.push_back(type);
        mHelper.AddElement();
    }
    updateCompleteItem(mMinItemNum + static_cast<int>(place));
    updateItemAtIndex(kCupLine, false);
}

Task QZVUIQuest::CoPlayProgressChangeAnim(Ref<ProgressBar> bar, Ref<Label> label, int start, int end, int target,
                                          QZVQuestType type) {
    ++mPlayingAnimNum;
    const bool completesStage = end == target;
    // Listed from the start of the run, so that closing the board halfway still pays the stage.
    if (completesStage) mRewardList.push_back(type);

    co_await CoPlayEffect(QuestLine(type)->Require("AnimPos"), bar->Foreground(), "JDTJZ", kBarEffectSeconds);
    co_await NextFrame();

    float filled = Share(start, target);
    auto count = static_cast<float>(start);
    // Bar and text advance by the same share, but the text is cut to whole points. With a target
    // of 50 a step adds 0.3, so from 0 the text first shows 1 on the fourth step. The caps keep
    // the last step from passing the end.
    for (int shown = start; shown < end;) {
        filled = std::min(filled + kFillPerStep, Share(end, target));
        count += kFillPerStep * static_cast<float>(target);
        shown = std::min(static_cast<int>(count), end);
        bar->SetValue(filled);
        label->SetText(Fraction(shown, target));
        co_await Seconds(kFillStepSeconds);
    }
    co_await Seconds(kRestAfterFill);

    if (completesStage) {
        // Taken off before the claim, or a later close would claim the following stage unearned.
        // It must also precede updateUncompleteItem, whose new run may list the same quest again.
        std::erase(mRewardList, type);
        ClaimCurrentStage(type);
        // The next stage starts from 0. If the total covers that one as well, its run ends in a
        // claim too, and so on up the ladder.
        updateUncompleteItem(static_cast<int>(type), 0);
    }
    --mPlayingAnimNum;
}

Task QZVUIQuest::CoPlayUnlockCupAnim(Ref<Node> cup, Ref<Label> label) {
    co_await Seconds(kCupDelay);
    // Still needed after it is hidden, as the widget that the effect is layered after.
    const Ref<Widget> unlit = cup->Require<Widget>("No");
    label->Owner().SetActive(false);
    unlit->Owner().SetActive(false);
    co_await CoPlayEffect(cup->Require("AniPos"), unlit, "JBJS", kCupEffectSeconds);
    // If the board closes before this point, UpdateCups sets the cup's final state at the next
    // opening.
    cup->Require("Yes")->SetActive(true);
}

Task QZVUIQuest::CoPlayEffect(Ref<Node> place, Ref<Widget> above, const char* animation, float seconds) {
    const Ref<Node> effect = Node::Instantiate(mEffectTemplate, place, {0, 0, 0});
    effect->SetLocalScale(kEffectScale);
    effect->SetActive(true);
    effect->Get<QZVRenderQueueModifier>()->Add2Panel(place->GetInParents<Panel>(), above, false);
    effect->Get<Skeleton>()->Play(0, animation, false);
    co_await Seconds(seconds);
    effect->Destroy();
}

}  // namespace lune
