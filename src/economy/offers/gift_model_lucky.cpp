// QZVGiftModel's lucky gifts, and the more-luck challenge that the first of them starts.

#include <fmt/format.h>

#include "core/config/game_config_helper.h"
#include "core/event.h"
#include "core/helper.h"
#include "core/player_data.h"
#include "core/storage/def_sync_data.h"
#include "core/storage/transaction.h"
#include "core/tools.h"
#include "economy/offers/gift_model.h"
#include "economy/offers/lucky_gift_item.h"
#include "economy/store/money.h"
#include "economy/store/recharge_model.h"
#include "economy/vip/vip_model.h"
#include "engine/base/text.h"
#include "levels/play/exit_level_reason.h"
#include "ui/chain/pop_board_manager.h"
#include "ui/common/ui_message.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

constexpr auto KEY_GIFT_POP_BOARD_CFG = "GiftPopBoardCfg";

constexpr auto IS_TRIGGER_DIAMOND_BELOW_POINT = "IsTriggerDiamondBelowPoint{0}";
constexpr auto KEY_SHOW_LUCKY_GIFT_DATE = "ShowLuckyGiftDate";
constexpr auto KEY_IS_MAKE_CHOOSE_IN_LUCKY_GIFT = "IsMakeChooseInLuckyGift";
constexpr auto KEY_IS_BOUGHT_LUCKY_GIFT = "IsBoughtLuckyGift";
constexpr auto KEY_CHECK_POP_GIFT_DATE = "CheckPopGiftDate";
constexpr auto KEY_IS_MORE_LUCK_ENABLE = "IsMoreLuckEnable";
constexpr auto KEY_CURRENT_MORE_LUCK_PROGRESS = "CurrentMoreLuckProgress";

// The enum value doubles as the index into the three lists of InitLuckyGifts. eInvalid gives -1,
// which is no row.
int RowOf(QZVGiftModelType type) {
    return static_cast<int>(type);
}

// The threshold is part of the key, now "IsTriggerDiamondBelowPoint40". Changing the constant
// changes the key, so installs that had already triggered would be tested afresh.
std::string LowBalanceKey() {
    return fmt::format(IS_TRIGGER_DIAMOND_BELOW_POINT, QZVGiftModel::TRIGGER_DIAMOND_BELOW_POINT);
}

// An idx of -1 leaves out the suffix: type 2 gives "CheckPopGiftDate2", and with idx 3 it gives
// "CheckPopGiftDate2_3".
std::string CheckDateKey(QZVGiftModelType giftType, int idx) {
    const std::string key = KEY_CHECK_POP_GIFT_DATE + std::to_string(RowOf(giftType));
    return idx == -1 ? key : fmt::format("{}_{}", key, idx);
}

bool IsPayingPlayer() {
    return QZVRechargeModel::Inst().isVipPlayer();
}

QZVUILuckyGiftItem PaidOffer(int diamonds, float money, std::function<void()> buy) {
    return {.diamond = diamonds,
            .btnText = PriceText(money),
            .vCoin = QZVVipModel::Inst().GetVipCoinForPrice(money),
            .clickFunc = std::move(buy)};
}

}  // namespace

int PopGiftFlagKind(QZVGiftModelType type) {
    return type == QZVGiftModelType::eLucky ? 1 : RowOf(type);
}

// A pack with Id 3 gives 5, which setLastPopGiftValue keeps as 50, or as 51 once bought.
int PopGiftFlagKind(const RechargeData& pack) {
    return pack.Id + 2;
}

// The three lists run in parallel and are read by enum value, so the config rows must stand in
// enum order. Rows are appended, so a second call would double the lists.
void QZVGiftModel::InitLuckyGifts() {
    for (const ConfigRow& row : Config().Rows(KEY_GIFT_POP_BOARD_CFG)) {
        mPopRewardList.push_back(row.Int("diamond"));
        mPopBoardTitleList.push_back(row.Str("title"));
        mPopBoardIntroduceList.push_back(row.Str("introduce"));
    }
    // eLuckyLucky3 is row 4, so at least five rows are required.
    QZVTools::Assert(std::ssize(mPopRewardList) > RowOf(QZVGiftModelType::eLuckyLucky3), "{} has too few rows",
                     KEY_GIFT_POP_BOARD_CFG);
    mIsTriggerDiamondBelowPoint = Store().getBoolDataByKey(LowBalanceKey());
}

// A balance of 39 triggers and 40 does not. The member must be set before checkPopLuckyGift, which
// does nothing without it.
void QZVGiftModel::checkDiamondBelowPoint() {
    if (mIsTriggerDiamondBelowPoint || QZVPlayerData::Inst().mDiamond >= TRIGGER_DIAMOND_BELOW_POINT) return;
    Store().setBoolDataByKey(LowBalanceKey(), true);
    mIsTriggerDiamondBelowPoint = true;
    checkPopLuckyGift();
}

// This may queue the board again on later calls, until popCommonLuckyGift stores the date that
// isShowLuckyGiftBefore reads.
void QZVGiftModel::checkPopLuckyGift() {
    if (mIsTriggerDiamondBelowPoint && !IsPayingPlayer() && !isShowLuckyGiftBefore()) {
        QZVPopBoardManager::Inst().popBoard(QZVPopBoardType::eLuckyGift, 0);
    }
}

bool QZVGiftModel::CheckLuckyLucky3(int /*idx*/) {
    const bool hasJustPaid =
        QZVHelper::ConvertTimeToStr(QZVHelper::Time()) == QZVRechargeModel::Inst().ReadLastRechargeDate();
    // Here a balance of exactly 40 still qualifies, unlike in checkDiamondBelowPoint. The result
    // tells whether the board was queued.
    if (!IsPayingPlayer() || hasJustPaid || QZVPlayerData::Inst().mDiamond > TRIGGER_DIAMOND_BELOW_POINT) return false;
    QZVPopBoardManager::Inst().popBoard(QZVPopBoardType::eLuckyLucky3, 0);
    return true;
}

bool QZVGiftModel::isCheckGiftToday(QZVGiftModelType giftType, int idx) const {
    // A stored date later than today also counts as checked, so setting the clock back does not
    // reopen the check.
    return Store().getIntDataByKey(CheckDateKey(giftType, idx)) >= QZVHelper::getCurDateValue();
}

void QZVGiftModel::saveCheckGiftDate(QZVGiftModelType giftType, int idx) {
    Store().setIntDataByKey(CheckDateKey(giftType, idx), QZVHelper::getCurDateValue());
}

void QZVGiftModel::popCommonLuckyGift(QZVGiftModelType modelType, int extParam) {
    if (IsPayingPlayer()) return;

    const int freeDiamonds = extParam > 0 ? extParam : At(mPopRewardList, RowOf(modelType));
    // OpenLuckyGift takes the free amount from this state, so it has to be set before the board
    // opens.
    setCurrentPopGiftType(modelType, freeDiamonds);
    {
        // The first gift is paid once an install: its diamonds and its date are stored together.
        const Transaction transaction;
        QZVPlayerData::Inst().IncDiamondWithoutMsg(freeDiamonds);
        if (modelType == QZVGiftModelType::eLucky) {
            // False marks the choice as pending. TakeFreeOffer sets it to true, and InitMoreLuck
            // looks for a false left over from the last run.
            Store().setBoolDataByKey(KEY_IS_MAKE_CHOOSE_IN_LUCKY_GIFT, false);
            Store().setIntDataByKey(KEY_SHOW_LUCKY_GIFT_DATE, QZVHelper::getCurDateValue());
        }
    }
    setLastPopGiftValue(PopGiftFlagKind(modelType), false);

    const GiftData& product = QZVRechargeModel::Inst().GetLuckyGiftData();
    QZVUILuckyGiftItem paid = PaidOffer(product.Diamond, product.Money, [this] { BuyLuckyGift(); });
    // The scale is a whole number: 250 diamonds against 100 free ones give 2. The zero test keeps
    // the division from failing when the gift has no free diamonds.
    paid.buyScale = freeDiamonds == 0 ? 0 : product.Diamond / freeDiamonds;
    const std::string& text = At(mPopBoardIntroduceList, RowOf(modelType));
    // The text is a config template that takes the scale first and the price second. Because it is
    // known only at run time, a malformed placeholder throws here instead of failing the build.
    OpenLuckyGift(modelType, fmt::format(fmt::runtime(text), paid.buyScale, FormatFloat(product.Money)), paid);
}

void QZVGiftModel::PopLuckyLucky3(int baseReward) {
    constexpr auto kType = QZVGiftModelType::eLuckyLucky3;
    const QZVRechargeModel& purchases = QZVRechargeModel::Inst();
    const RechargeData* pack = purchases.GetRechargeData(purchases.GetLuckyRechargeId());
    QZVTools::Assert(pack != nullptr, "The catalogue lacks the pack of the offer");

    setCurrentPopGiftType(kType, baseReward);
    QZVPlayerData::Inst().IncDiamondWithoutMsg(baseReward);
    setLastPopGiftValue(PopGiftFlagKind(*pack), false);

    // The button keeps the pointer and not a copy, so the catalogue's pack must stay in place
    // while the board is open.
    QZVUILuckyGiftItem paid =
        PaidOffer(pack->Count, pack->Money, [pack] { QZVRechargeModel::Inst().iapPay(pack->ProduceId); });
    paid.sendScale = pack->LuckyMul;
    const std::string& text = At(mPopBoardIntroduceList, RowOf(kType));
    OpenLuckyGift(kType, fmt::format(fmt::runtime(text), FormatFloat(pack->LuckyMul)), paid);
}

// The board receives title, text, free offer and paid offer by position, so their order must match
// what it unpacks.
void QZVGiftModel::OpenLuckyGift(QZVGiftModelType modelType, const std::string& text, const QZVUILuckyGiftItem& paid) {
    QZVUILuckyGiftItem free;
    free.diamond = mCurPopGiftParam;
    free.clickFunc = [this, modelType] { TakeFreeOffer(modelType); };
    Boards().OpenUI("LuckyGift", {At(mPopBoardTitleList, RowOf(modelType)), text, free, paid});
}

void QZVGiftModel::TakeFreeOffer(QZVGiftModelType modelType) {
    if (modelType == QZVGiftModelType::eLucky) {
        // Only the first lucky gift leads into the challenge, and a running one is not restarted.
        if (!IsPayingPlayer() && !mIsStartupMoreLuck) {
            startupMoreLuck();
            Boards().OpenUI("MoreLuck", {true});
        }
        // The choice is marked as made even when no challenge was started, so the next start has
        // nothing to catch up on.
        Store().setBoolDataByKey(KEY_IS_MAKE_CHOOSE_IN_LUCKY_GIFT, true);
    }
    // The diamonds were credited silently as the offer opened; this only brings the counters up to date.
    const int balance = QZVPlayerData::Inst().mDiamond;
    QZVEvent::DiamondChangeEvent.Raise(balance, balance);
    setCurrentPopGiftType(QZVGiftModelType::eInvalid, 0);
}

void QZVGiftModel::BuyLuckyGift() {
    if (ReadIsBoughtLuckyGift()) {
        QZVUIMessage::QuickMsg("You had bought it!");
    } else {
        QZVRechargeModel::Inst().iapPayWithItem(RechargeItem::eItemLuckyGift);
    }
}

void QZVGiftModel::setCurrentPopGiftType(QZVGiftModelType giftType, int param) {
    mCurPopGiftType = giftType;
    mCurPopGiftParam = param;
}

// After a bought first gift the value is 11: a pass returns 11 and leaves 0. Any other reason
// returns 0 and keeps the value for the next pass.
int QZVGiftModel::getPopGiftFlag(ExitLevelReason reason) {
    return reason == ExitLevelReason::ePass ? std::exchange(mLastPopGiftValue, 0) : 0;
}

bool QZVGiftModel::isShowLuckyGiftBefore() const {
    return Store().getIntDataByKey(KEY_SHOW_LUCKY_GIFT_DATE) > 0;
}

bool QZVGiftModel::ReadIsBoughtLuckyGift() const {
    return Store().getBoolDataByKey(KEY_IS_BOUGHT_LUCKY_GIFT);
}

void QZVGiftModel::SaveLuckyGiftState(bool isBought) {
    Store().setBoolDataByKey(KEY_IS_BOUGHT_LUCKY_GIFT, isBought);
}

void QZVGiftModel::InitMoreLuck() {
    // Both members are loaded before the catch-up below, which must know whether a challenge is
    // already running.
    mIsStartupMoreLuck = Store().getBoolDataByKey(KEY_IS_MORE_LUCK_ENABLE);
    mCurMoreLuckProgress = Store().getIntDataByKey(KEY_CURRENT_MORE_LUCK_PROGRESS);

    // The last run ended with the first lucky gift still on screen, so the challenge that follows it never started.
    if (!Store().getBoolDataByKey(KEY_IS_MAKE_CHOOSE_IN_LUCKY_GIFT, true) && !IsPayingPlayer()) {
        Store().setBoolDataByKey(KEY_IS_MAKE_CHOOSE_IN_LUCKY_GIFT, true);
        if (!mIsStartupMoreLuck) startupMoreLuck();
    }
}

// Any earlier progress is dropped, in memory and in storage. The event comes last, so listeners
// find the new state.
void QZVGiftModel::startupMoreLuck() {
    mIsStartupMoreLuck = true;
    mCurMoreLuckProgress = 0;
    Store().setBoolDataByKey(KEY_IS_MORE_LUCK_ENABLE, true);
    Store().setIntDataByKey(KEY_CURRENT_MORE_LUCK_PROGRESS, 0);
    QZVEvent::UpdateMoreLuckGift.Raise();
}

int QZVGiftModel::getMoreLuckDiamond() const {
    return At(mPopRewardList, RowOf(QZVGiftModelType::eMoreLuck));
}

void QZVGiftModel::incPassLevelNum() {
    // Progress stops at 10, and later passes change nothing until startupMoreLuck begins again
    // from 0.
    if (!mIsStartupMoreLuck || mCurMoreLuckProgress >= MORE_LUCK_TARGET_LEVEL) return;
    Store().setIntDataByKey(KEY_CURRENT_MORE_LUCK_PROGRESS, ++mCurMoreLuckProgress);
    QZVEvent::UpdateMoreLuckGift.Raise();
}

void QZVGiftModel::getMoreLuckReward() {
    // The credit and the end of the challenge share one transaction, so the reward cannot be
    // stored as paid while the challenge still counts as running. Progress is not tested here;
    // that is up to the caller.
    const Transaction transaction;
    QZVPlayerData::Inst().IncDiamondWithoutMsg(getMoreLuckDiamond());
    mIsStartupMoreLuck = false;
    Store().setBoolDataByKey(KEY_IS_MORE_LUCK_ENABLE, false);
    QZVEvent::UpdateMoreLuckGift.Raise();
}

}  // namespace lune
