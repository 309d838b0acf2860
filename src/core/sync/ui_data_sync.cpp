/*
 * Asks for a sync at each opening and shows its result. Opening resets the state, draws the
 * waiting text, starts listening and only then sends the request. The event brings the level and
 * the diamonds, and updateUI draws the view again from these stored values. Closing stops the
 * listening.
 */
#include "core/sync/ui_data_sync.h"

#include "core/bridge/sdk_helper.h"
#include "core/event.h"
#include "core/player_data.h"
#include "engine/widgets/label.h"
#include "levels/catalogue/level_model.h"
#include "ui/widgets/comm_animation.h"

namespace lune {

// OnInit passes these names as texts, so a renamed handler must change in both places.
REGISTER_CLASS(QZVUIDataSync) {
    METHOD(OnOkBtnClick);
    METHOD(OnCloseBtnClick);
}

void QZVUIDataSync::OnInit() {
    mOkBtn = Owner().Find("Board/BtnOk");
    mCloseBtn = Owner().Find("Board/CloseBtn");
    if (mOkBtn) AddOnClickWithAnimation(mOkBtn, "OnOkBtnClick");
    if (mCloseBtn) AddOnClickWithAnimation(mCloseBtn, "OnCloseBtnClick");
}

void QZVUIDataSync::OnUnInit() {
    if (mOkBtn) DelOnClickWithAnimation(mOkBtn);
    if (mCloseBtn) DelOnClickWithAnimation(mCloseBtn);
}

void QZVUIDataSync::OnOpen(const ArgList&) {
    mIsSyncEnd = false;
    mDiamond = 0;
    mUnlockLevel = 0;
    updateUI();
    // Listening starts before the request, so an answer raised during the call to SyncData is not
    // missed.
    QZVEvent::DataSyncEnd.Add(this, &Self::OnDataSyncEnd);
    QZVCommAnimation::CommAppearanceAni(QZVGetChild("Board"));
    QZVSdkHelper::Inst().SyncData();
}

void QZVUIDataSync::OnClose() {
    QZVEvent::DataSyncEnd.Remove(this, &Self::OnDataSyncEnd);
    StopAllTasks();
    QZVEvent::CloseBoardInMiddleLayer.Raise();
}

void QZVUIDataSync::OnDataSyncEnd(int unlockLevel, int diamond) {
    mIsSyncEnd = true;
    mUnlockLevel = unlockLevel;
    mDiamond = diamond;
    updateUI();
}

void QZVUIDataSync::OnOkBtnClick() {
    if (mDiamond > 0) QZVPlayerData::Inst().AnnounceCredit(mDiamond);
    Close();
}

void QZVUIDataSync::updateUI() {
    // A finished sync that brought neither a level nor diamonds shows the tip. With 50 diamonds
    // and level 0, the result shows "+50" and the level line stays hidden.
    const bool granted = mIsSyncEnd && (mDiamond > 0 || mUnlockLevel > 0);
    QZVGetChild("Board/Result")->SetActive(granted);

    const Ref<Label> tip = QZVGetChild<Label>("Board/LabelTip");
    tip->Owner().SetActive(!granted);
    tip->SetText(mIsSyncEnd && !granted ? "No data can be synchronized"
                                        : "Data Synchronization...\nPlease wait a moment");

    const Ref<Label> unlock = QZVGetChild<Label>("Board/Result/LabelContent");
    unlock->Owner().SetActive(mUnlockLevel > 0);
    // The player sees ShowLevelId, not the id used for the lookup. An id without data leaves the
    // label's text as it was.
    if (const AnswerData* level = QZVLevelModel::Inst().GetAnswerData(mUnlockLevel)) {
        unlock->SetText("Unlock level to " + std::to_string(level->ShowLevelId));
    }
    QZVGetChild<Label>("Board/Result/Reward/LabelNum")->SetText("+" + std::to_string(mDiamond));
}

}  // namespace lune
