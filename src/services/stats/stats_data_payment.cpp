/*
 * Keeps the payment figures in memory and writes each change to the store at once.
 * `initPaymentData` needs the current date, so the login data must be set up before it. Daily
 * amounts are whole cents in seven slots, saved behind a date that tells the next load how far to
 * shift them.
 */
#include "services/stats/stats_data_payment.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "levels/play/level_manager.h"

namespace lune {
namespace {

constexpr const char* kTotalDiamond = "StatsTotalDiamond";
constexpr const char* kPayLevel = "StatsPayLevel";
constexpr const char* kSumPay = "StatsSumPay";
/// The date of the newest entry, then the cents of seven days, newest first.
constexpr const char* kPaymentList = "StatsPaymentList";

constexpr float kCentsPerDollar = 100;

}  // namespace

void StatsDataPayment::initPaymentData() {
    mTotalDiamond = Store().getIntDataByKey(kTotalDiamond);
    mPayStartLevel = Store().getIntDataByKey(kPayLevel, -1);
    mIsPayed = mPayStartLevel > 0;
    mSumPay = Store().getFloatDataByKey(kSumPay);

    mPaymentList.fill(0);
    const std::string text = Store().getStrDataByKey(kPaymentList);
    // With no list saved, the slots keep the zeros just filled in.
    if (text.empty()) return;
    std::vector<int> stored;
    QZVHelper::readNumList(text, stored);

    // Every day since the list was saved makes its entries a day older, and the oldest drop off.
    const int age = std::clamp(QZVHelper::diffDate(CurDate(), stored.front()), 0, maxPaymentDays);
    // Take a list saved two days ago as 300,0,500,0,0,0,0 behind its date. The age is 2 and min(7
    // - 2, 8 - 1) = 5 entries are kept, which gives 0,0,300,0,500,0,0. From an age of 7 on nothing
    // is kept.
    const int kept = std::min(maxPaymentDays - age, static_cast<int>(stored.size()) - 1);
    std::copy_n(stored.begin() + 1, kept, mPaymentList.begin() + age);
}

void StatsDataPayment::newPayment(float price) {
    if (mPayStartLevel < 0) {
        mIsPayed = true;
        setPayStartLevel(QZVLevelManager::Inst().mCurrentLevelId);
    }
    mSumPay += price;
    Store().setFloatDataByKey(kSumPay, mSumPay);
    // Rounded, not cut: a float holds 4.99 only roughly, and cutting could lose a cent of the 499.
    mPaymentList.front() += static_cast<int>(std::lround(price * kCentsPerDollar));
    Store().setStrDataByKey(kPaymentList, fmt::format("{},{}", CurDate(), fmt::join(mPaymentList, ",")));
}

void StatsDataPayment::newDiamondPaid(int num) {
    mTotalDiamond += num;
    Store().setIntDataByKey(kTotalDiamond, mTotalDiamond);
}

void StatsDataPayment::setPayStartLevel(int level) {
    if (level < 0) return;
    mPayStartLevel = level;
    Store().setIntDataByKey(kPayLevel, level);
}

float StatsDataPayment::calcLastDaysPayment(int days) const {
    // Days outside the range are clamped, so 30 sums all seven slots and -1 gives 0. Adding whole
    // cents and dividing once avoids piling up rounding errors.
    const auto end = mPaymentList.begin() + std::clamp(days, 0, maxPaymentDays);
    return static_cast<float>(std::accumulate(mPaymentList.begin(), end, 0)) / kCentsPerDollar;
}

}  // namespace lune
