#pragma once

#include <string>

#include "core/game/module.h"
#include "engine/base/singleton.h"
#include "services/reports/report_channel.h"
#include "services/reports/report_records.h"

namespace lune {

/// Sends the game's own analytics to the report server: one GET a report, never retried, and never an error.
class QZVReporter : public QZVIModule, public Singleton<QZVReporter> {
public:
    /// The store visit in progress.
    static ReportRechargeInfo& RechargeInfo() { return mRechargeInfo; }
    /// The side-mode play in progress.
    static ReportLittleGameInfo& LittleGameInfo() { return mLittleGameInfo; }

    Task OnInit() override;

    /// Returns the URL sent; empty before the start-up has given the reporter its address.
    std::string DoReport(const std::string& table, const std::string& option) const;

    void ReportLevel(const ReportLevelInfo& info);
    /// Reports the install's experiment groups.
    void ReportTest();
    void ReportLetter(const ReportLevelLetterInfo& info);
    /// The wrong counts of answers 0 to 19, then their order ids; -1 for an answer without a record.
    std::string GetAnswerOrder() const;
    /// Reports `LittleGameInfo` and restarts its counters.
    void ReportLittleGame();

    /// Starts a store visit.
    void RecordRechargeStart(RechargePlace place);
    void WaitIapReturn() { mIsReportForIapResult = true; }
    /// Reports the visit. Once a purchase has started, only its result (`isIapReturn`) does.
    void ReportRecharge(bool isIapReturn, bool isGetFreeCoinReward);

    /// Reports at most one error in 15 seconds. Returns the URL sent, or "timeout", "empty" or nothing.
    std::string ReportError(const std::string& stack);
    /// The version code and the stack, cut to 256 characters; empty for an empty stack.
    std::string GetErrorStack(const std::string& stack) const;

    /// How well off the player was after the first day: 1 poor, 2 middling, 3 rich, 0 not known yet.
    int ReadFirstDatePlayerState();
    void SaveFirstDatePlayerState(int state);
    /// On the second game day, sends the install's one cohort event.
    void TryReportFacebookEvent();

    bool mIsReportForIapResult = false;  ///< A purchase has started during this store visit.

private:
    void RefreshInstallDays();
    /// The five values that the level, letter and side-mode reports begin with.
    std::string CommonHead() const;

    static inline ReportRechargeInfo mRechargeInfo;
    static inline ReportLittleGameInfo mLittleGameInfo;

    ReportChannel mWire;
    std::string mReportTable;
    std::string mReportRechargeTable;
    std::string mReportErrorTable;
    int mVersion = 0;
    int mInstallDays = 0;
    float mLastReportErrorTime = 0;  ///< Real seconds since the program started.
};

}  // namespace lune
