#pragma once

#include <array>

#include "services/stats/stats_data_app.h"

namespace lune {

/// What the player has paid, in all and on each of the last seven days. Amounts are US dollars.
class StatsDataPayment : public StatsDataApp {
public:
    int TotalDiamond() const { return mTotalDiamond; }
    float Last3DaysPayment() const { return calcLastDaysPayment(3); }
    bool IsPayed() const { return mIsPayed; }
    float SumPay() const { return mSumPay; }
    /// The level in play at the first payment; -1 before it.
    int PayStartLevel() const { return mPayStartLevel; }

    void newPayment(float price);
    void newDiamondPaid(int num);
    /// Ignores a negative level.
    void setPayStartLevel(int level);
    float calcLastDaysPayment(int days) const;

protected:
    void initPaymentData();

private:
    static constexpr int maxPaymentDays = 7;

    int mTotalDiamond = 0;
    bool mIsPayed = false;
    float mSumPay = 0;
    int mPayStartLevel = -1;
    std::array<int, maxPaymentDays> mPaymentList{};  ///< Cents a day, today first.
};

}  // namespace lune
