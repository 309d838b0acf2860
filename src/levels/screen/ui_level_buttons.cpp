/*
 * Wires the level screen's buttons and handles their clicks. Many handlers just open another
 * screen, while hint, shuffle and pick go through mLevelLogic and do nothing when no level is
 * attached. Clicks are held back in two ways: EnableBtns makes some buttons non-interactive, and
 * several handlers test mCanBtnClick themselves. BindButtons must run before the functions that
 * touch the button members.
 */
#include "core/bridge/sdk_helper.h"
#include "core/storage/transaction.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/layout.h"
#include "levels/catalogue/level_config_selector.h"
#include "levels/catalogue/level_model.h"
#include "levels/hints/pickup_button.h"
#include "levels/logic/level_base.h"
#include "levels/play/last_play_level_status.h"
#include "levels/play/level_manager.h"
#include "levels/screen/ui_level.h"
#include "services/reports/ten_level_analyze.h"
#include "ui/guide/guide_manager.h"

namespace lune {

// The first three buttons are bound by member pointer, the rest by the method's name as a string,
// so renaming one of those methods means changing its string too. UnbindButtons has to undo each
// in the same way.
void QZVUILevel::BindButtons() {
    mWatchAdsBtn = QZVGetChild("Right/WatcAdsBtn");
    mGiftBtn = QZVGetChild("Right/GiftBtn");
    mHintDiscountBtn = QZVGetChild("Right/Layout/HintDiscountBtn");
    AddOnClick(mWatchAdsBtn, {this, &QZVUILevel::OnWatchAdsBtnClick}, kDefaultSound);
    AddOnClick(mGiftBtn, {this, &QZVUILevel::OnGiftBtnClick}, kDefaultSound);
    AddOnClick(mHintDiscountBtn, {this, &QZVUILevel::OnHintDiscountBtnClick}, kDefaultSound);

    mBonusBtn = BindButton("Left/BonusBtn", "OnBonusBtnClick");
    mSkipBtn = BindButton("Right/Layout/SkipBtn", "OnSkipBtnClick");
    mDressBtn = BindButton("Right/DressBtn", "OnDressBtnClick");
    mVipBtn = BindButton("Right/Vip/VipBtn", "OnVipBtnClick");
    mMoreLuckBtn = BindButton("Left/MoreLuckBtn", "OnMoreLuckBtnClick");
}

void QZVUILevel::UnbindButtons() {
    DelOnClick(mWatchAdsBtn, {this, &QZVUILevel::OnWatchAdsBtnClick});
    DelOnClick(mGiftBtn, {this, &QZVUILevel::OnGiftBtnClick});
    DelOnClick(mHintDiscountBtn, {this, &QZVUILevel::OnHintDiscountBtnClick});
    for (const Ref<Node>& button : {mBonusBtn, mSkipBtn, mDressBtn, mVipBtn, mMoreLuckBtn}) {
        DelOnClickWithAnimation(button);
    }
}

// The handlers for hint, shuffle, pick, back, extra word and quest test mCanBtnClick, so their
// buttons are not in the list. The listed buttons have handlers without that test and depend on
// SetInteractive alone.
void QZVUILevel::EnableBtns(bool isEnable) {
    mCanBtnClick = isEnable;
    for (const Ref<Node>& button : {mWatchAdsBtn, mGiftBtn, mSkipBtn, mDressBtn, mVipBtn, mHintDiscountBtn}) {
        EnableButton(button, isEnable);
    }
}

void QZVUILevel::EnableButton(const Ref<Node>& button, bool isEnable) {
    button->Get<Button>()->SetInteractive(isEnable);
}

// Call it after showing or hiding a button in this grid, as the hint discount timer does.
void QZVUILevel::RepositionButtons() {
    QZVGetChild<Grid>("Right/Layout")->Reposition();
}

void QZVUILevel::UpdateHintBtn(bool withAni) {
    mHintBtnCtrl->Refresh(withAni);
}

void QZVUILevel::UpdatePickBtn(bool withAni) {
    mPickBtnCtrl->Refresh(withAni);
}

void QZVUILevel::UpdateHintDiamond(bool withAni) {
    mHintBtnCtrl->RefreshDiamond(withAni);
}

void QZVUILevel::UpdatePickDiamond(bool withAni) {
    mPickBtnCtrl->RefreshDiamond(withAni);
}

void QZVUILevel::ForgetPrices() {
    mHintBtnCtrl->ResetLastHintDiamond();
    mPickBtnCtrl->ResetLastHintDiamond();
}

void QZVUILevel::OnPremiumItemUpdate() {
    UpdateHintDiamond(false);
    UpdatePickDiamond(false);
}

void QZVUILevel::OnHidePickButton() {
    mPickBtn->SetActive(false);
}

void QZVUILevel::PlayDressJumpAni() {
    if (mLevelLogic) mLevelLogic->PlayDressJumpAni();
}

void QZVUILevel::OnTipsClick() {
    constexpr float kToastDelay = 0.2f;
    if (!mCanBtnClick || !mLevelLogic || !mLevelLogic->isHintEnable()) return;

    // Lives until the handler returns, so both ShowTips and the useHint record run while it is
    // held.
    const Transaction transaction;
    mLevelLogic->StopJumpAni(mLevelLogic->mTipsBtnAni, mLevelLogic->mTipsLight, true);
    QZVTenLevelAnalyze::Inst().report(QZVTenLevelAnalyzeType::eClickTip);
    const int result = mLevelLogic->ShowTips();
    // Results from kHintBought upwards count as a bought hint; kTooFewDiamonds leads to the shop,
    // and other results end the click quietly.
    if (result >= QZVLevelBase::kHintBought) {
        QZVSdkHelper::Inst().EventFB(FB_EVENT_LIST{}, 0);
        LevelConfigSelector::Inst().useHint(mLevelId);
    } else if (result == QZVLevelBase::kTooFewDiamonds) {
        Open("Recharge");
        Open("Message", {"Diamonds not enough!", kToastDelay});
    }
}

void QZVUILevel::OnReorderBtnClick() {
    // Shuffle comes last in this test, so it is not reached while clicks are off. If it returns
    // false, the click is neither reported nor counted.
    if (!mCanBtnClick || !mLevelLogic || !mLevelLogic->Shuffle(mLevelId)) return;
    QZVTenLevelAnalyze::Inst().report(QZVTenLevelAnalyzeType::eClickShuffle);
    QZVLevelModel& levels = QZVLevelModel::Inst();
    // Shuffling in a level that is already finished leaves its count as it was.
    if (!levels.IsLevelFinished(mLevelId)) levels.IncUseShuffleCount(mLevelId);
}

void QZVUILevel::OnPickBtnClick() {
    if (mCanBtnClick && mLevelLogic) Open("HintPick", {mLevelLogic->GetAllAnswer()});
}

void QZVUILevel::OnHintDiscountBtnClick() {
    if (mLevelLogic) Open("HintDiscount", {QZVLevelModel::Inst().mHintCountInLevel});
}

void QZVUILevel::OnBackBtnClick() {
    if (mCanBtnClick) Open("Option");
}

void QZVUILevel::OnExtraBtnClick() {
    if (mCanBtnClick) Open("ExtraWord");
}

void QZVUILevel::OnQuestBtnClick() {
    if (mCanBtnClick) Open("Quest");
}

void QZVUILevel::OnSkipBtnClick() {
    LastPlayLevelStatus::Inst().saveData();
    QZVLevelManager::Inst().EndLevel();
    // At a chapter's end the player chooses a category; otherwise the board stays open and moves
    // on by one, say from level 41 to 42.
    if (QZVLevelModel::Inst().IsChapterEnd(mLevelId)) {
        Close();
        Open("SelectCategory");
    } else {
        Reset(mLevelId + 1);
    }
}

void QZVUILevel::OnDressBtnClick() {
    if (mLevelLogic) mLevelLogic->StopJumpAni(mLevelLogic->mDressBtnAni, mLevelLogic->mDressLight, true);
    Open("Dress");
    // The tutorial step is finished only after the dress screen has been asked for.
    if (IsDressGuide()) QZVGuideManager::Inst().StepFinished();
}

void QZVUILevel::OnGiftBtnClick() {
    QZVLevelManager::Inst().HandleGiftBtnClick("level");
}

}  // namespace lune
