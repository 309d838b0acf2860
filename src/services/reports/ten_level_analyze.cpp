/*
 * Sends a row for each reported step of an enrolled install, with the words traced right and wrong
 * since the row before. OnInit settles enrolment first, and the other methods depend on the flag
 * it leaves. The store keeps both the draw and its outcome, so a restart changes neither.
 */
#include "services/reports/ten_level_analyze.h"

#include <utility>
#include <vector>

#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "core/tools.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "services/reports/report_values.h"
#include "services/stats/stats_data.h"

namespace lune {
namespace {

// The weights are equal, so each lot is as likely as the next. Lot 20 still wins.
bool DrawEnrolment() {
    constexpr int kLots = 100;
    constexpr int kLastWinningLot = 20;
    return QZVHelper::GetRandomByWeight(std::vector<int>(kLots, 1)) <= kLastWinningLot;
}

}  // namespace

Task QZVTenLevelAnalyze::OnInit() {
    checkEnable();
    if (mEnable) mStartLoadingTime = QZVHelper::Time();
    co_return;
}

void QZVTenLevelAnalyze::checkEnable() {
    const StatsData& stats = StatsData::shared();
    if (stats.getInstallDays() == 0 && QZVHelper::getCurDateValue() < FINAL_DATE &&
        !Store().getBoolDataByKey(strHadDistributedTenLevelAnalyze)) {
        // Marked before the draw and whatever its outcome, so an install that loses is not drawn
        // again.
        Store().setBoolDataByKey(strHadDistributedTenLevelAnalyze, true);
        if (DrawEnrolment()) Store().setBoolDataByKey(strIsEnableTenLevelAnalyze, true);
    }

    // Read back from the store, so that a winner of an earlier start is still enrolled today.
    mEnable = Store().getBoolDataByKey(strIsEnableTenLevelAnalyze);
    if (!mEnable) return;
    mWire = ReportChannel::Open("GooglePlay", "English");
    mVersion = stats.getCurVersionCode();
    mReportTable = "android_duzodudev_analyze";
}

void QZVTenLevelAnalyze::report(QZVTenLevelAnalyzeType analyzeType) {
    if (!mEnable) return;
    if (QZVLevelModel::Inst().ReadFinishLevel() >= UPPER_LIMIT_LEVEL) {
        mEnable = false;
        // Ends the enrolment for later starts too. The mark of the draw stays, so no new draw
        // follows.
        Store().setBoolDataByKey(strIsEnableTenLevelAnalyze, false);
        return;
    }

    std::int64_t loadingSeconds = 0;
    if (analyzeType == QZVTenLevelAnalyzeType::eEnterLevel) {
        // Words counted before the level was entered must not appear in its row.
        clearFillWordInfo();
        // The exchange sets the start time to 0, so the first level entered carries the loading
        // time and later ones report 0.
        if (mStartLoadingTime != 0) loadingSeconds = QZVHelper::Time() - std::exchange(mStartLoadingTime, 0);
    }
    const std::string option = JoinValues(mVersion, StatsData::shared().getInstallDays(), static_cast<int>(analyzeType),
                                          QZVLevelManager::Inst().mCurrentLevelId, loadingSeconds, mRightNum, mWrongNum,
                                          kNoValue, kNoValue, kNoValue, kNoValue);
    // The report is sent by the argument of this log call. Removing the line would stop the
    // reports.
    QZVTools::Log("url = {0}", mWire.Send(mReportTable, option));
    clearFillWordInfo();
}

void QZVTenLevelAnalyze::incFillWordResult(bool isRight) {
    if (mEnable) ++(isRight ? mRightNum : mWrongNum);
}

void QZVTenLevelAnalyze::clearFillWordInfo() {
    mRightNum = 0;
    mWrongNum = 0;
}

}  // namespace lune
