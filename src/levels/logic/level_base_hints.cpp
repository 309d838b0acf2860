// Buying help: hints and picked letters.

#include "core/player_data.h"
#include "engine/base/scope_exit.h"
#include "levels/answers/answer.h"
#include "levels/answers/answer_area.h"
#include "levels/catalogue/level_model.h"
#include "levels/hints/drop_model.h"
#include "levels/logic/level_base.h"
#include "levels/play/level_manager.h"
#include "levels/screen/level_animation.h"
#include "levels/screen/ui_level.h"
#include "services/abtest/ab_test_model.h"

namespace lune {
namespace {

/// Credits a drop at once, so that nothing which cuts its flight short can lose it. The result announces it.
Callback CreditDrop(int diamonds) {
    QZVPlayerData::Inst().IncDiamondWithoutMsg(diamonds);
    return [diamonds] { QZVPlayerData::Inst().AnnounceCredit(diamonds); };
}

}  // namespace

// The checks come first and change no count or balance themselves, so an early return costs the
// player nothing. The price is read before mHintCountInLevel rises, so the sum taken later is the
// one compared with the balance here.
int QZVLevelBase::ShowTips() {
    if (mAnswerArea->GetUnfinishAnswer() < 0) return kAllFound;
    QZVLevelModel& levels = QZVLevelModel::Inst();
    const int price = QZVLevelManager::Inst().GetHintDiamond(levels.mHintCountInLevel).discountPrice;
    if (QZVPlayerData::Inst().mDiamond < price) return kTooFewDiamonds;
    if (!mAnswerArea->ShowTips(true)) return kNothingToReveal;

    if (!levels.ReadHasUseHint()) levels.SaveHasUseHint(true);
    ++levels.mHintCountInLevel;
    // The count is raised before the lookup, so the band is chosen with this hint included. A null
    // band means no drop.
    const HintDropData* band = levels.GetHintDropData(++mHintCountToday);
    const int drop = band ? band->GetDropCount() : 0;
    mLevelUI->UpdateHintBtn(true);
    QZVPlayerData::Inst().DecDiamond(price);
    // CreditDrop runs while the arguments are evaluated, so the diamonds are in the balance before
    // the flight starts. The callback merely announces them.
    if (drop > 0) mAnimation->PlayHintDropAni(drop, CreditDrop(drop));
    if (!levels.IsLevelFinished(mLevelId)) levels.IncUseHintCount(mLevelId);
    CheckHintPass();
    return kHintBought;
}

void QZVLevelBase::OnHintPick(const std::string& hintInfo) {
    mAnswerArea->ShowHintPick(hintInfo);
    QZVDropModel& drops = QZVDropModel::Inst();
    const int drop = drops.GetDropDiamond(drops.IncUsePickupToday());
    if (drop > 0) mAnimation->PlayPickupDropAni(drop, CreditDrop(drop));
    mLevelUI->UpdatePickBtn(true);
    CheckHintPass();
}

// A hint or a picked letter may have filled the last cell of a row. Such a row is then handed in
// as if the word had been traced.
void QZVLevelBase::CheckHintPass() {
    if (QZVABTestModel::Inst().GetHintAutoPassTestId() == 0) return;
    const Ref<Answer> row = mAnswerArea->GetAnswer(mAnswerArea->mCurHintWord.Word);
    if (!row || !row->IsAllFill()) return;

    // OnFinishWord reads this flag to leave out the trace colours and the praise. The scope guard
    // clears it on every way out, so the next traced word gets both again.
    mIsHintFillWord = true;
    const ScopeExit done([this] { mIsHintFillWord = false; });
    HandleAnswer(row->GetAnswer());
}

}  // namespace lune
