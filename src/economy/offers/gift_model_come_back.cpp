// QZVGiftModel's gift for a player who returns.

#include "core/config/game_config_helper.h"
#include "core/helper.h"
#include "core/player_data.h"
#include "core/storage/def_sync_data.h"
#include "core/storage/transaction.h"
#include "economy/offers/gift_model.h"
#include "services/stats/stats_data.h"
#include "ui/chain/middle_status_model.h"

namespace lune {
namespace {

constexpr auto KEY_COME_BACK_GIFT_CFG = "ComeBackGiftCfg";

constexpr auto KEY_LAST_GET_COME_BACK_GIFT_DATE = "LastGetComeBackGiftDate";
constexpr auto KEY_IS_EXIST_COME_BACK_GIFT = "IsExistComeBackGift";
constexpr auto KEY_GET_COME_BACK_GIFT_TIMES = "GetComeBackGiftTimes";

constexpr int kDaysAwayForGift = 7;

}  // namespace

void QZVGiftModel::InitComeBackGift() {
    const ConfigRow row = Config().Row(KEY_COME_BACK_GIFT_CFG);
    mComeBackGiftData = {.leaveDays = row.Int("leaveDays"),
                         .rewardDiamonds = row.Int("rewardDiamonds"),
                         .maxTriggerTimes = row.Int("maxTriggerTimes"),
                         .giftIntroduce = row.Str("giftIntroduce")};
}

// The stored flag is tested first, so a gift once found due survives restarts and is not measured
// against the conditions again.
bool QZVGiftModel::checkComeBackGift() {
    if (Store().getBoolDataByKey(KEY_IS_EXIST_COME_BACK_GIFT)) return true;

    // Seven days away is enough, six is not. With maxTriggerTimes at 2, the gift can fall due
    // after none or one has been taken, and not again on the day of the last one.
    const bool isDue = StatsData::shared().LeaveDays() >= kDaysAwayForGift &&
                       Store().getIntDataByKey(KEY_GET_COME_BACK_GIFT_TIMES) < mComeBackGiftData.maxTriggerTimes &&
                       Store().getIntDataByKey(KEY_LAST_GET_COME_BACK_GIFT_DATE) < QZVHelper::getCurDateValue();
    if (isDue) Store().setBoolDataByKey(KEY_IS_EXIST_COME_BACK_GIFT, true);
    return isDue;
}

void QZVGiftModel::getComeBackGiftReward() {
    // The gift is paid and taken away together, so that no crash can pay it twice.
    const Transaction transaction;
    QZVPlayerData::Inst().IncDiamond(mComeBackGiftData.rewardDiamonds);
    Store().setIntDataByKey(KEY_LAST_GET_COME_BACK_GIFT_DATE, QZVHelper::getCurDateValue());
    Store().setBoolDataByKey(KEY_IS_EXIST_COME_BACK_GIFT, false);
    // The count rises when the gift is taken, not when it is found due. The transaction object
    // lives to the end of the method, so the writes of startupMoreLuck below fall within it too.
    Store().setIntDataByKey(KEY_GET_COME_BACK_GIFT_TIMES, Store().getIntDataByKey(KEY_GET_COME_BACK_GIFT_TIMES) + 1);

    // A challenge that is already running is left alone, because startupMoreLuck would put its
    // progress back to 0.
    if (!mIsStartupMoreLuck) {
        startupMoreLuck();
        QZVMiddleStatusModel::Inst().insertShowBoardQueue(0, StatusCheckType::eMoreLuckGift);
    }
}

}  // namespace lune
