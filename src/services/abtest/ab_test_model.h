#pragma once

#include <string>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// The step of the server exchange that the plug-in answers for.
enum class QZVABTestStatus { eCheckEnd, eDownloadEnd, eAllEnd };

/// An experiment: where an install's group is kept, and how many groups there are.
struct Experiment {
    const char* key;
    int groupCount;
};

/// Tells which group of each experiment this install is in. A group is drawn when first asked for, and then kept.
class QZVABTestModel : public QZVIModule, public Singleton<QZVABTestModel> {
public:
    static constexpr Experiment kRechargeUI{"RechargeUITestNo", 3};
    static constexpr Experiment kScreenMask{"ScreenMaskTestNo", 2};
    static constexpr Experiment kGameAdsVideo{"GameAdsVideoTestNo", 3};
    static constexpr Experiment kChallengeStartLevel{"LGCStartLevelTestNo", 3};
    static constexpr Experiment kShuffle{"ShuffleAniTestNo", 5};
    static constexpr Experiment kDish{"DishAniTestNo", 2};
    static constexpr Experiment kHintAutoPass{"HintAutoPassTestNo", 2};

    Task OnInit() override;

    int GetRechargeUITestId() const { return GroupOf(kRechargeUI); }
    int GetScreenMaskTestId() const { return GroupOf(kScreenMask); }
    int GetGameAdsVideoTestId() const { return GroupOf(kGameAdsVideo); }
    int GetLittleGameChallengeStartLevelTestId() const { return GroupOf(kChallengeStartLevel); }
    int GetShuffleTestId() const { return GroupOf(kShuffle); }
    int GetDishTestId() const { return GroupOf(kDish); }
    int GetHintAutoPassTestId() const { return GroupOf(kHintAutoPass); }

    // Concluded experiments: every install is in the group that won.
    int GetStoreBannerABTest() const { return 1; }
    int GetFindModeChallengeTimeABTest() const { return 0; }
    int GetLevelCameraAnimTestId() const { return 1; }
    int GetWordLinkAnimTestId() const { return 0; }
    int GetTableclothTestId2() const { return 0; }

    // Experiments whose files come from the server.

    /// The crash guard: false once this version has crashed too often under a server experiment.
    bool checkAbTestEnable();
    void setAbTestCrashFlag(bool isStart);
    std::string getAbTestDir() const;
    std::string getLevelCfgPath() const;
    int getLastABTestDistributeNo() const;
    void checkFromServer();
    /// Makes sure the experiment folder exists, emptying it on the first run of a new version.
    void checkVersionUpdate();
    /// Takes the plug-in's answer to a check (JSON) or to a download ("code,file name").
    void OnUpdateABTestStatus(QZVABTestStatus status, const std::string& param);
    bool IsUpdateDone() const { return mIsUpdateDone; }

private:
    static constexpr const char* strLastABTestDistributeNo = "LastABTestDistributeNo";
    static constexpr const char* strLevelCfgFileName = "LevelConfig.bytes";
    static constexpr const char* strAbTestDirName = "ABTest";
    static constexpr const char* strAbTestFailedNum = "AbTestFailedNum";
    static constexpr const char* strAbTestCrashFlag = "AbTestCrashFlag";
    static constexpr int AB_TEST_MAX_FAILED_NUM = 2;
    static constexpr int AB_TEST_MAX_DOWNLOAD_FAILED_NUM = 3;
    static constexpr float AB_TEST_CONNECT_SERVER_MAX_TIME_OUT = 5;
    static constexpr float AB_TEST_DOWNLOAD_MAX_TIME_OUT = 10;
    static constexpr float CHECK_STATUS_INTERVAL = 0.2f;

    static int GroupOf(const Experiment& experiment);
    void OnCheckEnd(const std::string& answer);
    void OnDownloadEnd(const std::string& answer);
    bool RequestDownload(const std::string& fileName);

    bool mIsUpdateDone = false;
    float mPassTime = 0;
    float mOverTime = 0;
    int mDistributeNo = -1;
    bool mIsDownloadFileSuccess = false;
    int mCurFailedTime = 0;
};

}  // namespace lune
