/*
 * Compares today's yyyyMMdd number with the last one seen and, when it has grown, has the other
 * models drop their daily state. Nothing here watches the clock: the check happens when it is
 * called, as QZVGame does on gaining focus.
 */
#include "core/game/date_model.h"

#include "core/config/app_model.h"
#include "core/helper.h"
#include "core/storage/transaction.h"
#include "economy/offers/gift_model.h"
#include "economy/sign/sign_ctrl.h"
#include "economy/store/recharge_model.h"
#include "levels/play/game_time_model.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_model.h"
#include "services/stats/stats_data.h"
#include "ui/chain/pop_board_manager.h"

namespace lune {

void QZVDateModel::checkDateCheck() {
    const int today = QZVHelper::getCurDateValue();
    if (mTodayDate < 0) {
        mTodayDate = today;
    } else if (mTodayDate < today) {
        // Stored before the resets, so a check made from within one of them finds the date current
        // and does not start them again.
        mTodayDate = today;
        handleDateChange();
    }
}

void QZVDateModel::handleDateChange() {
    // Lives until the function returns, so it spans all the resets below.
    const Transaction transaction;
    StatsData::shared().updateLoginInfo(false);
    QZVGameTimeModel::Inst().resetData();
    QZVSignCtrl::shared().newDay();
    QZVAdsManager::Inst().updateRewardVideoMultiple();
    QZVPopBoardManager::Inst().clearData();
    QZVAppModel::Inst().checkVersionUpdate();
    QZVRechargeModel::Inst().clearPurchaseSuccessNumToday();
    QZVGiftModel::Inst().clearStrategyTriggerNum();
    QZVAdsModel::Inst().CheckDateChange();
}

}  // namespace lune
