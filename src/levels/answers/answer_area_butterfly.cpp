/*
 * Plays the entry of a butterfly level, then moves a butterfly over its answers. OnEnter starts a
 * task that shows the previous level's grid through the base class, morphs a copy of it into the
 * new grid and, on a level not passed before, puts pieces on one unsolved row. From then on
 * SetAnswer drives the butterfly: a found word catches it, moves it one cell on or sends it to
 * another row. An exit can come in the middle of the entry, so OnExit also stops the task and
 * restores the grid.
 */
#include "levels/answers/answer_area_butterfly.h"

#include "core/event.h"
#include "core/object_pool.h"
#include "engine/base/random.h"
#include "engine/reflect/class_info.h"
#include "engine/tween/tween.h"
#include "engine/widgets/widget.h"
#include "levels/answers/answer.h"
#include "levels/answers/butterfly.h"
#include "levels/answers/letter.h"
#include "levels/catalogue/level_model.h"
#include "levels/logic/level_butterfly.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

constexpr float kOldGridSeconds = 2;
constexpr float kMorphSeconds = 0.6f;
constexpr float kFadeInSeconds = 0.6f;
constexpr float kRestSeconds = 0.1f;
constexpr Vec3 kOutOfView{-9999, 9999, 0};

}  // namespace

REGISTER_CLASS(QZVAnswerAreaButterfly) {}

void QZVAnswerAreaButterfly::Setup(const Ref<QZVLevelBase>& levelLogic) {
    QZVAnswerArea::Setup(levelLogic);
    mButterflyLogic = levelLogic.As<QZVLevelButterfly>();
    mAnswerRoot = QZVGetChild("AnswerRoot");
}

void QZVAnswerAreaButterfly::OnEnter(const ArgList& args) {
    mLevelId = args.Get<int>(0);
    QZVEvent::SignFinishEvent.Add(this, &Self::OnSignFinish);
    mIsPassBefore = QZVLevelModel::Inst().IsLevelFinished(mLevelId);
    mButterflyCount = 0;
    mEntry = StartTask(CoEnter(mLevelId));
}

void QZVAnswerAreaButterfly::OnExit() {
    QZVEvent::SignFinishEvent.Remove(this, &Self::OnSignFinish);
    mSendAniFinishEventAfterSignClose = false;
    // The pieces hang on letter cells, so they go back to the pool before the base class clears
    // the rows beneath them.
    RecycleButterfly();
    // Stopped before the grid is taken down, or the task could wake after its wait and go on
    // building a level that has been left.
    mEntry.Stop();
    DestroyClone();
    // Rows used by the butterfly stay barred for the whole visit; this is where they become free
    // again.
    mButterflyWordFlagList.clear();
    QZVAnswerArea::OnExit();

    // The other level types share the grid, and the entry may have been left with it faded out.
    Tween::StopAll(mAnswerRoot);
    mAnswerRoot->Get<Widget>()->SetAlpha(1);
}

// Takes 2 + 0.6 + 0.7 = 3.3 seconds of waiting. The calls to OnEnter name the base class, since
// the override would start another entry task.
Task QZVAnswerAreaButterfly::CoEnter(int levelId) {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    const AnswerData& previous = levels.GetLevel(levels.GetLevel(levelId).PreLevel);
    // The old grid shows no reward diamonds. The flag is on again before MorphInto builds the new
    // grid, which does show them.
    mShowRewardWord = false;
    QZVAnswerArea::OnEnter({previous.Id});
    mShowRewardWord = true;
    // OnExit keeps the last butterfly word, so a new entry clears it; SetAnswer then leaves the
    // butterfly out until SetButterflyWord picks a word.
    mButterflyWord.clear();
    mButterflyLogic->SetPreLevelAnswer();
    co_await Seconds(kOldGridSeconds);

    MorphInto(levelId);
    co_await Seconds(kMorphSeconds);

    // The old words count as correct before the butterfly's row is drawn, so it lands on a word
    // that the new level adds.
    for (const std::string& word : previous.AnswerList) RawSetAnswer(word);
    Tween::Fade(mAnswerRoot, kFadeInSeconds, 1).From(0);
    co_await Seconds(kFadeInSeconds + kRestSeconds);

    DestroyClone();
    mButterflyLogic->SetPreviousWord();
    // On a level passed before no word is chosen, so mButterflyWord stays empty and SetAnswer ends
    // after the base class's part.
    if (!mIsPassBefore) SetButterflyWord();
    AnnounceEntry();
    mButterflyLogic->HoldInput(false);
}

void QZVAnswerAreaButterfly::MorphInto(int levelId) {
    // Copied first, because the base class's OnExit hands the real rows back to the pool.
    mCloneObj = Node::Instantiate(mAnswerRoot, GetNode());
    // The base class is named on purpose: the override would stop mEntry, the very task that is
    // running this.
    QZVAnswerArea::OnExit();
    MoveTable(false);
    QZVAnswerArea::OnEnter({levelId});
    // The grid has to be back in place before the loop below reads the world positions of its
    // cells as targets.
    MoveTable(true);

    Tween::Scale(mCloneObj, kMorphSeconds, mAnswerRoot->LocalScale());
    for (const Ref<Node>& oldRow : mCloneObj->Children()) {
        // A row's node is named after its word, and the copy keeps that name. A word that the new
        // level lacks finds no row, and its cells get no move.
        const Ref<Answer> newRow = GetAnswer(oldRow->Name());
        for (int i = 0; newRow && i < oldRow->ChildCount(); ++i) {
            Tween::MoveInWorld(oldRow->Child(i), kMorphSeconds, newRow->GetLetter(i)->Owner().Position());
        }
    }
}

void QZVAnswerAreaButterfly::DestroyClone() {
    if (mCloneObj) mCloneObj->Destroy();
}

void QZVAnswerAreaButterfly::MoveTable(bool visible) {
    mAnswerRoot->SetLocalPosition(visible ? Vec3(0) : kOutOfView);
}

void QZVAnswerAreaButterfly::AnnounceEntry() {
    // While the "Sign" board is open the event is held back, and OnSignFinish raises it instead.
    mSendAniFinishEventAfterSignClose = Boards().IsOpen("Sign");
    if (!mSendAniFinishEventAfterSignClose) QZVEvent::SpecialLevelAniFinishEvent.Raise(mLevelId);
}

void QZVAnswerAreaButterfly::OnSignFinish() {
    // Reading the flag also clears it, so a second finish of the board raises nothing.
    if (std::exchange(mSendAniFinishEventAfterSignClose, false)) QZVEvent::SpecialLevelAniFinishEvent.Raise(mLevelId);
}

void QZVAnswerAreaButterfly::SetAnswer(const std::string& word, LevelAniFinishCallback callback) {
    QZVAnswerArea::SetAnswer(word, std::move(callback));
    if (mButterflyWord.empty()) return;

    // On a four-letter word, three other finds move the butterfly to cells 1, 2 and 3, and the
    // fourth sends it to another answer.
    if (word == mButterflyWord) {
        CatchButterfly();
    } else if (++mStep < std::ssize(mButterflyWord)) {
        ShowButterfly(mStep);
    } else {
        SetButterflyWord();
    }
    updateButterflyVisible();
}

void QZVAnswerAreaButterfly::CatchButterfly() {
    QZVLevelModel::Inst().IncTotalGragonflyNum(1);
    mButterflyLogic->SetButterflyCount(++mButterflyCount);
    if (mLevelLogic->IsLevelFinish()) {
        RecycleButterfly();
    } else {
        SetButterflyWord();
    }
}

bool QZVAnswerAreaButterfly::ShowTips(bool withAnim) {
    if (!QZVAnswerArea::ShowTips(withAnim)) return false;
    if (mCurHintWord.Word == mButterflyWord) {
        // Pieces were added in the order of the cells, so the index of the hinted letter is also
        // that of its piece.
        const Ref<Butterfly>& piece = At(mButterflyList, mCurHintWord.Index);
        piece->ShowHint(At(mButterflyWord, mCurHintWord.Index), true);
        PlayHintBurst(piece->Owner().Position());
    }
    return true;
}

void QZVAnswerAreaButterfly::BlinkUnfinishAnswer() {
    const int index = GetUnfinishAnswer();
    // A row's own index equals its place in the list, because the layout appends row i with index
    // i; so it can be used to look the row up here.
    if (index >= 0 && At(GetAllAnswer(), index)->GetAnswer() == mButterflyWord) {
        for (const Ref<Butterfly>& piece : mButterflyList) piece->BlinkFrame();
    } else {
        QZVAnswerArea::BlinkUnfinishAnswer();
    }
}

void QZVAnswerAreaButterfly::SetButterflyWord() {
    RecycleButterfly();
    // Emptied before the draw, so that the word stays empty when no row is left to choose.
    mButterflyWord.clear();
    const int index = RandomButterflyWord();
    if (index < 0) return;

    const Ref<Answer>& row = At(GetAllAnswer(), index);
    mButterflyWord = row->GetAnswer();
    // Each cell gets a piece, but ShowButterfly shows the butterfly on one of them at a time.
    // Returning true carries the traversal on to the next cell.
    row->TraverseLetter([this](const Ref<Node>& cell, const ArgList& args) {
        const Ref<Node> node = QZVObjectPool::Inst().Obtain("Butterfly", "Level");
        SetParent(node, cell, true);
        const Ref<Butterfly>& piece = mButterflyList.emplace_back(node->Get<Butterfly>());
        piece->Init();
        // The row is unsolved, so any letter that it shows was hinted.
        if (!args.Get<Ref<Letter>>(0)->IsEmpty()) piece->ShowHint(At(mButterflyWord, args.Get<int>(1)), false);
        return true;
    });
    forceResetButterfly();
}

int QZVAnswerAreaButterfly::RandomButterflyWord() {
    std::vector<int> candidates;
    for (const Ref<Answer>& row : GetAllAnswer()) {
        if (!row->IsCorrect && !mButterflyWordFlagList.contains(row->GetIndex())) candidates.push_back(row->GetIndex());
    }
    if (candidates.empty()) return -1;

    const int chosen = At(candidates, Random::Range(0, static_cast<int>(candidates.size())));
    // Barred from later draws, whether the butterfly is caught here or moves on. With 3 unsolved
    // rows, one of them used, the next draw is between 2.
    mButterflyWordFlagList.insert(chosen);
    return chosen;
}

void QZVAnswerAreaButterfly::forceResetButterfly() {
    mStep = 0;
    ShowButterfly(mStep);
}

void QZVAnswerAreaButterfly::ShowButterfly(int index) {
    // Hiding every piece first leaves at most one butterfly on show. The bounds check below covers
    // a reset while there are no pieces.
    for (const Ref<Butterfly>& piece : mButterflyList) piece->HideButterfly();
    if (index < std::ssize(mButterflyList)) At(mButterflyList, index)->ShowButterfly();
}

void QZVAnswerAreaButterfly::RecycleButterfly() {
    for (const Ref<Butterfly>& piece : mButterflyList) {
        piece->Clear();
        QZVObjectPool::Inst().Recycle(piece->GetNode());
    }
    // Emptied so that a second call, as when OnExit follows a catch that ended the level, has
    // nothing to hand back twice.
    mButterflyList.clear();
}

void QZVAnswerAreaButterfly::updateButterflyVisible() {
    if (!mIsPassBefore) return;
    for (const Ref<Butterfly>& piece : mButterflyList) piece->Hide();
}

}  // namespace lune
