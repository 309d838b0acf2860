/*
 * Decides whether a player low on diamonds is due an offer today, and which one. A passing
 * `checkShowBoard` stores the date at once and leaves the board name and recharge place in
 * members, which `showBoard` relies on later. A pass therefore uses up the day's offer even if the
 * board is never opened.
 */
#include "ui/chain/gift_board_status_check.h"

#include "core/helper.h"
#include "core/player_data.h"
#include "core/storage/def_sync_data.h"
#include "economy/premium/premium_model.h"
#include "economy/store/recharge_types.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "services/ads/ads_model.h"
#include "services/reports/reporter.h"

namespace lune {
namespace {

constexpr int kEnoughDiamonds = 40;

/// Five times in nine.
bool DrawVipGiftOverCards() {
    // The upper bound is not drawn: of the numbers 1 to 9, the five from 5 up win.
    return Random::Range(1, 10) > 4;
}

}  // namespace

void QZVGiftBoardStatusCheck::init() {
    Offer("Gift", RechargePlace::eMidGift);
}

void QZVGiftBoardStatusCheck::Offer(const char* boardName, RechargePlace place) {
    mBoardName = boardName;
    mPlace = place;
}

bool QZVGiftBoardStatusCheck::checkShowBoard() {
    if (QZVPlayerData::Inst().mDiamond >= kEnoughDiamonds) return false;

    const int today = QZVHelper::getCurDateValue();
    const std::string lastDate = Store().getStrDataByKey(strLastShowGiftBoardDate);
    if (!lastDate.empty() && ParseInt(lastDate) >= today) return false;
    Store().setIntDataByKey(strLastShowGiftBoardDate, today);

    // While ads are on, the plain gift is offered. Without ads, a player whose premiums are all
    // valid gets `VipGift` with no draw; otherwise `PremiumScene` comes up four times in nine.
    if (!QZVAdsModel::Inst().ReadIsNoAds()) {
        Offer("Gift", RechargePlace::eMidGift);
    } else if (QZVPremiumModel::Inst().isAllPremiumValid() || DrawVipGiftOverCards()) {
        Offer("VipGift", RechargePlace::eMidVipGift);
    } else {
        Offer("PremiumScene", RechargePlace::eMidCard);
    }
    return true;
}

void QZVGiftBoardStatusCheck::showBoard() {
    QZVReporter::Inst().RecordRechargeStart(mPlace);
    QZVStatusCheckBase::showBoard();
}

}  // namespace lune
