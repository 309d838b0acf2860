#pragma once

#include <cstdint>
#include <string>

#include "core/game/module.h"
#include "engine/base/singleton.h"
#include "services/reports/report_channel.h"

namespace lune {

/// What a funnel report is for.
enum class QZVTenLevelAnalyzeType {
    eEnterLevel = 1,
    eClickGuild,
    eClickTip,
    eClickShuffle,
    eClickNext,
    eClickExit,
    eHomeExit,
    eClickClose,
};

/// Follows a sample of new installs through their first ten levels, tap by tap. It does nothing for the others.
class QZVTenLevelAnalyze : public QZVIModule, public Singleton<QZVTenLevelAnalyze> {
public:
    Task OnInit() override;

    /// Draws, once and on the install day, whether this install takes part.
    void checkEnable();
    void report(QZVTenLevelAnalyzeType analyzeType);
    /// Counts a traced word toward the next report.
    void incFillWordResult(bool isRight);
    void clearFillWordInfo();

private:
    static constexpr const char* strHadDistributedTenLevelAnalyze = "HadDistributedTenLevelAnalyze";
    static constexpr const char* strIsEnableTenLevelAnalyze = "IsEnableTenLevelAnalyze";
    static constexpr int FINAL_DATE = 20170821;  ///< Only installs made before this date are enrolled.
    static constexpr int UPPER_LIMIT_LEVEL = 10;

    std::int64_t mStartLoadingTime = 0;
    bool mEnable = false;
    int mRightNum = 0;
    int mWrongNum = 0;
    ReportChannel mWire;
    std::string mReportTable;
    int mVersion = 0;
};

}  // namespace lune
