#pragma once

#include <string>
#include <vector>

namespace lune {

/// One day of the sign-in calendar.
struct SignCfgData {
    int day = 0;
    int diamond = 0;
    int type = 1;  ///< The number of its reward picture.
};

/// The daily sign-in: a seven-day calendar that missed days do not move, and the streak that they break.
class QZVSignCtrl {
public:
    static constexpr int MAX_SIGN_DAY = 7;

    static QZVSignCtrl& shared();

    /// The daily reset: opens today's sign-in, and starts the calendar over after its seventh day.
    void newDay();
    /// Credits today's diamonds silently; the board announces them.
    void signIn();

    bool getSignEnable() const { return mSignEnable; }
    /// The calendar day, from 1, that today's sign-in pays.
    int getSignedDay() const { return mSignedDay + 1; }
    SignCfgData getSignCfg(int day) const;
    /// What was credited on an earlier day of this cycle, which the membership may have scaled.
    int ReadSignedDiamond(int day) const;

    int ReadContinuousSignDays() const;
    void SaveContinuousSignDays(int days);
    int ReadMaxContinuousSignDays() const;
    void SaveMaxContinuousSignDays(int days);
    std::string GetLastSignDate() const;

    bool mSignEnable = false;  ///< Today's sign-in is still due.
    int mMaxContinuousSignDays = 0;

private:
    QZVSignCtrl() { init(); }

    bool init();
    void AdvanceStreak(int today);

    int mSignedDay = 0;
    int mContinuousSignDays = 0;
    std::vector<SignCfgData> mRewardDiamondList;
};

}  // namespace lune
