/*
 * Loads the catalogue and the gifts from the configuration, answers lookups in them, keeps
 * purchase history and lucky weights in the save store, and hands purchases to the SDK bridge.
 * Lookups return pointers into mRechargeDataDic, which hold until that vector changes. Lucky
 * weights live both in the store and in mLuckyWeightDic, and GrowLuckyWeight brings the two up to
 * date together. A purchase started here ends in handleIapResult.
 */
#include "economy/store/recharge_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/bridge/sdk_helper.h"
#include "core/config/game_config_helper.h"
#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "economy/store/money.h"
#include "economy/vip/vip_model.h"
#include "levels/play/level_manager.h"
#include "services/abtest/ab_test_model.h"

namespace lune {
namespace {

constexpr auto RECHARGE_CONFIG_NAME = "RechargeCfg";
constexpr auto GIFT_CONFIG_NAME = "GiftCfg";
constexpr auto LUCKY_GIFT_CONFIG_NAME = "LuckyGiftCfg";

// These are keys of saved data, so changing the spelling of one, even an odd one, would cut
// players off from the values stored under it.
constexpr auto ACCUMULATED_RECHARGE_MONEY = "AccumulatedRechargeKey";
constexpr auto FIRST_RECHARGE_GIFT = "FirstRechargeGiftKey";
constexpr auto VIP_RECHARGE_GIFT = "VipRechargeGiftKey";
// The placeholder takes the catalogue id: the weight of row 5 is stored under
// "PayLucyGiftWeight5".
constexpr auto LUCKY_GIFT_WEIGHT = "PayLucyGiftWeight{0}";
constexpr auto LAST_RECHARGE_DATE = "LastRechargeDate";
constexpr auto PURCHASE_SUCCESS_NUM_TODAY = "PurchaseSuccessNumToday";

// A product whose price is missing must not look like a bargain.
constexpr float kMissingRowPrice = 999.99f;
constexpr float kMissingGiftPrice = 999;

/// The banner's product for each store-banner group.
constexpr std::array kBannerProducts{RechargeItem::eItemDiamond4, RechargeItem::eItemDiamond3,
                                     RechargeItem::eItemDiamond1};

// RemoveAds keeps its default of false here; LoadConfig fills it in for mGiftData.
GiftData ReadGift(const ConfigRow& row) {
    return {.Money = row.Float("Money", kMissingGiftPrice),
            .Diamond = row.Int("Diamond"),
            .ProduceId = row.Str("productId")};
}

}  // namespace

Task QZVRechargeModel::OnInit() {
    // The rows must be loaded first: InitLuckyWeight walks them, and a weight that was never saved
    // starts from its row's InitWeight.
    LoadConfig();
    InitLuckyWeight();
    clearPurchaseSuccessNumToday();
    co_return;
}

void QZVRechargeModel::OnUnInit() {
    // LoadConfig appends without clearing, so the rows have to go here or another OnInit would
    // list every product twice.
    mRechargeDataDic.clear();
    mLuckyWeightDic.clear();
}

void QZVRechargeModel::LoadConfig() {
    for (const ConfigRow& row : Config().Rows(RECHARGE_CONFIG_NAME)) {
        mRechargeDataDic.push_back({.Id = row.Int("Id"),
                                    .Type = row.Enum<RechargeType>("Type"),
                                    .Count = row.Int("Count"),
                                    .Icon = row.Str("Icon"),
                                    .Money = row.Float("Money", kMissingRowPrice),
                                    .DiscountText = row.Str("DiscountText"),
                                    .Tag = row.Str("Tag"),
                                    .ProduceId = row.Str("productId"),
                                    .Weight = row.Int("InitWeight"),
                                    .LuckyMul = row.Float("LuckyMul")});
    }
    const ConfigRow gift = Config().Row(GIFT_CONFIG_NAME);
    mGiftData = ReadGift(gift);
    mGiftData.RemoveAds = gift.Int("RemoveAds") == 1;
    mLuckyGiftData = ReadGift(Config().Row(LUCKY_GIFT_CONFIG_NAME));
}

const RechargeData* QZVRechargeModel::GetRechargeData(int id) const {
    const auto row = std::ranges::find(mRechargeDataDic, id, &RechargeData::Id);
    return row == mRechargeDataDic.end() ? nullptr : &*row;
}

const RechargeData* QZVRechargeModel::GetRechargeDataByProductId(const std::string& productId) const {
    const auto row = std::ranges::find(mRechargeDataDic, productId, &RechargeData::ProduceId);
    return row == mRechargeDataDic.end() ? nullptr : &*row;
}

// The gifts are tried before the catalogue, in the same order as in IdentifyPurchase, so the price
// reported at the start of a purchase matches the one credited at its end.
float QZVRechargeModel::GetPriceByProductId(const std::string& produceId) const {
    if (produceId == mGiftData.ProduceId) return mGiftData.Money;
    if (produceId == mLuckyGiftData.ProduceId) return mLuckyGiftData.Money;
    if (const VipGiftData& gift = QZVVipModel::Inst().GetVipGiftData(); produceId == gift.ProduceId) return gift.Price;
    const RechargeData* row = GetRechargeDataByProductId(produceId);
    return row ? row->Money : 0;
}

const RechargeData* QZVRechargeModel::GetStoreBannerData() const {
    constexpr int kLastGroup = kBannerProducts.size() - 1;
    // Clamping keeps an unexpected test group inside the array: group 5 is treated as 2 and shows
    // eItemDiamond1, and -1 is treated as 0 and shows eItemDiamond4.
    const int group = std::clamp(QZVABTestModel::Inst().GetStoreBannerABTest(), 0, kLastGroup);
    return GetRechargeData(ItemId(kBannerProducts[group]));
}

void QZVRechargeModel::InitLuckyWeight() {
    mLuckyWeightDic.clear();
    for (const RechargeData& row : mRechargeDataDic) mLuckyWeightDic.emplace_back(row.Id, ReadLuckyWeight(row.Id));
}

int QZVRechargeModel::GetRechargeIdForLuckyGift(float giftMoney) const {
    const RechargeData* cheapest = nullptr;
    for (const RechargeData& row : mRechargeDataDic) {
        if (row.Money >= giftMoney && (!cheapest || row.Money < cheapest->Money)) cheapest = &row;
    }
    return cheapest ? cheapest->Id : -1;
}

int QZVRechargeModel::GetLuckyRechargeId() const {
    constexpr int kFallback = ItemId(RechargeItem::eItemDiamond4);
    if (mLuckyWeightDic.empty()) return kFallback;

    std::vector<int> weights;
    // The weights are copied in list order, so the drawn index is also a position in
    // mLuckyWeightDic.
    for (const auto& [id, weight] : mLuckyWeightDic) weights.push_back(weight);
    const int id = mLuckyWeightDic[QZVHelper::GetRandomByWeight(weights)].first;
    // The list holds every catalogue row, so the draw can land on ad removal or a large pack. Any
    // id outside 2 to 6 becomes the fallback, 5, whose chance therefore includes theirs.
    const bool isSmallPack = id >= ItemId(RechargeItem::eItemDiamond1) && id <= ItemId(RechargeItem::eItemDiamond5);
    return isSmallPack ? id : kFallback;
}

// Buying a 4.99 pack whose successor costs 9.99 adds 5 to its own weight and 10 to the
// successor's. If the next id has no row, that id still grows, by the price of the bought row.
void QZVRechargeModel::AddLuckyGiftWeight(int rechargeId) {
    const RechargeData* row = GetRechargeData(rechargeId);
    if (!row) return;
    const RechargeData* next = GetRechargeData(rechargeId + 1);
    GrowLuckyWeight(rechargeId, WholeDollars(row->Money));
    GrowLuckyWeight(rechargeId + 1, WholeDollars((next ? next : row)->Money));
}

void QZVRechargeModel::GrowLuckyWeight(int rechargeId, int growth) {
    const int weight = IncLuckyWeight(rechargeId, growth);
    const auto entry = std::ranges::find(mLuckyWeightDic, rechargeId, &std::pair<int, int>::first);
    if (entry == mLuckyWeightDic.end()) {
        // An id without a catalogue row is missing from the list until its weight first grows.
        mLuckyWeightDic.emplace_back(rechargeId, weight);
    } else {
        entry->second = weight;
    }
}

// The row's initial weight is passed as the default, so a configuration change reaches players who
// have no saved weight for that id.
int QZVRechargeModel::ReadLuckyWeight(int rechargeId) const {
    const RechargeData* row = GetRechargeData(rechargeId);
    return Store().getIntDataByKey(fmt::format(LUCKY_GIFT_WEIGHT, rechargeId), row ? row->Weight : 0);
}

// Writes the store alone. Draws use mLuckyWeightDic, so they don't see the new value until
// GrowLuckyWeight or InitLuckyWeight copies it there.
void QZVRechargeModel::SaveLuckyWeight(int rechargeId, int weight) {
    Store().setIntDataByKey(fmt::format(LUCKY_GIFT_WEIGHT, rechargeId), weight);
}

int QZVRechargeModel::IncLuckyWeight(int rechargeId, int weight) {
    const int sum = ReadLuckyWeight(rechargeId) + weight;
    SaveLuckyWeight(rechargeId, sum);
    return sum;
}

float QZVRechargeModel::ReadAccumulateRecharge() const {
    return Store().getFloatDataByKey(ACCUMULATED_RECHARGE_MONEY);
}

void QZVRechargeModel::SaveAccumulateRecharge(float money) {
    Store().setFloatDataByKey(ACCUMULATED_RECHARGE_MONEY, money);
}

// The total has no copy in memory, so isVipPlayer turns true as soon as the first positive price
// is added.
void QZVRechargeModel::IncAccumulateRecharge(float incMoney) {
    SaveAccumulateRecharge(ReadAccumulateRecharge() + incMoney);
}

bool QZVRechargeModel::ReadIsBoughtFirstRechargeGift() const {
    return Store().getIntDataByKey(FIRST_RECHARGE_GIFT) != 0;
}

void QZVRechargeModel::SaveFirstRechargeGiftState(int /*state*/) {
    Store().setIntDataByKey(FIRST_RECHARGE_GIFT, 1);
}

int QZVRechargeModel::ReadVipRechargeGiftNum() const {
    return Store().getIntDataByKey(VIP_RECHARGE_GIFT);
}

void QZVRechargeModel::SaveVipRechargeGiftNum(int num) {
    Store().setIntDataByKey(VIP_RECHARGE_GIFT, num);
}

std::string QZVRechargeModel::ReadLastRechargeDate() const {
    return Store().getStrDataByKey(LAST_RECHARGE_DATE);
}

void QZVRechargeModel::SaveLastRechargeDate(const std::string& date) {
    Store().setStrDataByKey(LAST_RECHARGE_DATE, date);
}

void QZVRechargeModel::clearPurchaseSuccessNumToday() {
    mPurchaseSuccessNumToday = 0;
    savePurchaseSuccessNumToday();
}

// The member is the working count and the store gets a copy, so a change to the member needs this
// call after it, as in handleIapResult.
void QZVRechargeModel::savePurchaseSuccessNumToday() {
    Store().setIntDataByKey(PURCHASE_SUCCESS_NUM_TODAY, mPurchaseSuccessNumToday);
}

// The three gifts have no catalogue row, so their product ids come from their own data. An id that
// is neither a gift nor a row starts nothing and leaves mIsInPurchasing as it was.
void QZVRechargeModel::iapPayWithItem(RechargeItem itemId) {
    if (itemId == RechargeItem::eItemLuckyGift) {
        iapPay(mLuckyGiftData.ProduceId);
    } else if (itemId == RechargeItem::eItemVipGift) {
        iapPay(QZVVipModel::Inst().GetVipGiftData().ProduceId);
    } else if (itemId == RechargeItem::eItemGift) {
        iapPay(mGiftData.ProduceId);
    } else if (const RechargeData* row = GetRechargeData(ItemId(itemId))) {
        iapPay(row->ProduceId);
    }
}

// The flag raised here is dropped by handleIapResult, whatever the result code. isHandleTimeout
// merely selects the bridge call; the start event is sent either way, with a price of 0 for an
// unknown product.
void QZVRechargeModel::iapPayWithTimeout(const std::string& produceId, bool isHandleTimeout) {
    mIsInPurchasing = true;
    if (produceId.empty()) return;

    QZVSdkHelper& bridge = QZVSdkHelper::Inst();
    if (isHandleTimeout) {
        bridge.IapPayWithTimeout(produceId);
    } else {
        bridge.IapPay(produceId);
    }
    bridge.EventPurchaseStart(produceId, GetPriceByProductId(produceId), QZVLevelManager::Inst().mCurrentLevelId);
}

void QZVRechargeModel::restore(const std::string& produceId) {
    if (!produceId.empty()) QZVSdkHelper::Inst().Restore(produceId);
}

}  // namespace lune
