/*
 * Moves the empty cells of the answer rows onto the board and makes them clickable. A tap stores
 * the cell as a word and an index and puts the frame around it; confirming takes the diamonds and
 * raises HintPick with that text, for its listeners to reveal the letter. Closing returns the
 * cells to their rows, so a board that was opened must also be closed.
 */
#include "levels/hints/ui_hint_pick.h"

#include "core/event.h"
#include "core/player_data.h"
#include "core/storage/transaction.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/widget.h"
#include "levels/answers/answer.h"
#include "levels/answers/letter.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"

namespace lune {
namespace {

constexpr float kFrameMargin = 15;

}  // namespace

REGISTER_CLASS(QZVUIHintPick) {
    FIELD(mSelectFrame);
    FIELD(mPageList);
    METHOD(NextPage);
    METHOD(OnConfirmBtnClick);
    METHOD(OnCancelBtnClick);
}

void QZVUIHintPick::OnOpen(const ArgList& args) {
    mAnswers = args.GetOr<AnswerRows>(0, {});
    mSelectFrame->SetActive(false);
    mCurPage = 0;
    mSelectWord.clear();
    ShowPage();
    MoveLetterSlot();
}

void QZVUIHintPick::ShowPage() {
    for (int i = 0; i < std::ssize(mPageList); ++i) At(mPageList, i)->SetActive(i == mCurPage);
}

void QZVUIHintPick::NextPage() {
    ++mCurPage;
    ShowPage();
}

void QZVUIHintPick::MoveLetterSlot() {
    for (const Ref<Answer>& row : mAnswers) {
        for (const Ref<Letter>& cell : row->Letters()) {
            // Cells that already hold a letter stay in their rows and cannot be chosen.
            if (!cell->IsEmpty()) continue;
            SetParent(cell->GetNode(), GetNode(), false);
            AddOnClick(cell->GetNode(), {this, &Self::OnLetterSlotClick});
        }
    }
}

void QZVUIHintPick::ResetLetterSlot() {
    // The exchange leaves mAnswers empty, so a second call finds nothing to give back. Every cell
    // is put under its row again, whether or not it is still empty.
    for (const Ref<Answer>& row : std::exchange(mAnswers, {})) {
        for (const Ref<Letter>& cell : row->Letters()) {
            SetParent(cell->GetNode(), row->GetNode(), false);
            DelOnClick(cell->GetNode(), {this, &Self::OnLetterSlotClick});
        }
    }
}

std::string QZVUIHintPick::FindSlotWord(const Ref<Node>& slot) const {
    for (const Ref<Answer>& row : mAnswers) {
        for (int i = 0; i < std::ssize(row->Letters()); ++i) {
            // Cells are matched by node, which still works while they hang under the board. The
            // second cell of CAT gives "CAT,1".
            if (row->GetLetter(i)->GetNode() == slot) return fmt::format("{},{}", row->GetAnswer(), i);
        }
    }
    return {};
}

void QZVUIHintPick::OnLetterSlotClick(const Ref<Node>& go) {
    mSelectWord = FindSlotWord(go);
    mSelectFrame->Get<Widget>()->SetSize(go->Get<Widget>()->Size() + kFrameMargin);
    mSelectFrame->SetActive(true);
    mSelectFrame->SetPosition(go->Position());
    mSelectFrame->SetLocalScale(go->LocalScale());
    // Only the first choice turns the page; later taps just move the frame.
    if (mCurPage == 0) NextPage();
}

void QZVUIHintPick::OnConfirmBtnClick() {
    if (mSelectWord.empty()) return;
    QZVLevelModel& levels = QZVLevelModel::Inst();
    const int price = QZVLevelManager::Inst().GetPickupDiamond(levels.mPickupCountInLevel).discountPrice;
    if (QZVPlayerData::Inst().mDiamond < price) return Open("Recharge");

    // OnClose gives the cells back before the letter is revealed, but leaves mSelectWord alone, so
    // the choice can still be raised below.
    Close();
    Transaction transaction;
    if (!levels.ReadHasUsePickup()) levels.SaveHasUsePickup(true);
    // With no listener the letter would not be revealed, so nothing is charged.
    if (!QZVEvent::HintPick.HasListeners()) return;
    QZVPlayerData::Inst().DecDiamond(price);
    // Counted after the charge: this pick was priced by the number bought before it, and the next
    // one is priced by the new count.
    ++levels.mPickupCountInLevel;
    QZVEvent::HintPick.Raise(mSelectWord);
}

}  // namespace lune
