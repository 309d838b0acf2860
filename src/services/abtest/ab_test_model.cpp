/*
 * Keeps the player's experiment groups, a count of failed runs and the folder of downloaded
 * experiment files. checkVersionUpdate prepares the folder, and checkFromServer sends the number
 * of the last distribution. The answers come back through OnUpdateABTestStatus: the end of a check
 * may request files, and the end of a download reports on one. mIsUpdateDone records that there is
 * nothing left to wait for.
 */
#include "services/abtest/ab_test_model.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/bridge/sdk_helper.h"
#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "core/tools.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "services/stats/stats_data.h"

namespace lune {
namespace {

/// The server names the files, so a name must not be able to leave the experiment folder.
bool IsPlainFileName(const std::string& name) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL in the set of refused characters; as a plain C string the set
    // would end before it.
    return !name.empty() && name.find_first_of("/\\\0"sv) == std::string::npos && name.find("..") == std::string::npos;
}

}  // namespace

Task QZVABTestModel::OnInit() {
    checkAbTestEnable();
    co_return;
}

int QZVABTestModel::GroupOf(const Experiment& experiment) {
    // A stored group is never negative, so -1 means that none has been drawn yet. The draw is
    // stored at once, and later calls return the same group.
    int group = Store().getIntDataByKey(experiment.key, -1);
    if (group < 0) {
        group = Random::Range(0, experiment.groupCount);
        Store().setIntDataByKey(experiment.key, group);
    }
    return group;
}

bool QZVABTestModel::checkAbTestEnable() {
    if (!QZVSdkHelper::Inst().RobustIsNormalStart()) return false;

    // An app update starts afresh: earlier failures are forgotten and a flag left behind is not
    // counted.
    if (StatsData::shared().IsAppUpdate()) {
        Store().setIntDataByKey(strAbTestFailedNum, 0);
        setAbTestCrashFlag(false);
        return true;
    }
    int crashes = Store().getIntDataByKey(strAbTestFailedNum);
    if (Store().getIntDataByKey(strAbTestCrashFlag) != 0) {
        // Cleared as it is counted, so that one flag adds only one failure.
        setAbTestCrashFlag(false);
        Store().setIntDataByKey(strAbTestFailedNum, ++crashes);
    }
    // The maximum itself still passes: if it were 2, counts of 0 to 2 would enable the tests and 3
    // would not.
    return crashes <= AB_TEST_MAX_FAILED_NUM;
}

void QZVABTestModel::setAbTestCrashFlag(bool isStart) {
    Store().setBoolDataByKey(strAbTestCrashFlag, isStart);
}

std::string QZVABTestModel::getAbTestDir() const {
    // Nothing is put between the two parts, so any separator has to come from one of them.
    return QZVHelper::getSavePath() + strAbTestDirName;
}

std::string QZVABTestModel::getLevelCfgPath() const {
    return getAbTestDir() + "/" + strLevelCfgFileName;
}

int QZVABTestModel::getLastABTestDistributeNo() const {
    return Store().getIntDataByKey(strLastABTestDistributeNo, -1);
}

void QZVABTestModel::checkFromServer() {
    QZVSdkHelper::Inst().CheckABTest(getLastABTestDistributeNo());
}

void QZVABTestModel::checkVersionUpdate() {
    try {
        const std::filesystem::path folder = getAbTestDir();
        if (std::filesystem::is_directory(folder)) {
            if (!StatsData::shared().IsAppUpdate()) return;
            // The number goes before the files do. If the removal fails halfway, the next check
            // does not claim a distribution whose files are partly gone.
            Store().setIntDataByKey(strLastABTestDistributeNo, -1);
            std::filesystem::remove_all(folder);
        }
        std::filesystem::create_directories(folder);
    } catch (const std::exception& error) {
        QZVTools::LogError("something wrong in function(checkVersionUpdate) , error info : {0}", error.what());
        // Without a folder no download can be kept, so nobody is left waiting for one.
        mIsUpdateDone = true;
    }
}

void QZVABTestModel::OnUpdateABTestStatus(QZVABTestStatus status, const std::string& param) {
    if (status == QZVABTestStatus::eCheckEnd) OnCheckEnd(param);
    if (status == QZVABTestStatus::eDownloadEnd) OnDownloadEnd(param);
}

void QZVABTestModel::OnCheckEnd(const std::string& answer) {
    bool isDownloading = false;
    try {
        // An empty answer is read as null, which means no update and leaves mDistributeNo as it
        // was.
        const nlohmann::json json = answer.empty() ? nlohmann::json() : nlohmann::json::parse(answer);
        if (!json.is_null()) {
            mDistributeNo = json.at("distributeNo").get<int>();
            for (const auto& entry : json.value("updateList", nlohmann::json::array())) {
                // One accepted name is enough to wait for, and |= still requests the names after
                // it.
                isDownloading |= RequestDownload(entry.at("name").get<std::string>());
            }
        }
    } catch (const nlohmann::json::exception&) {
        // A malformed answer, or one without a distributeNo, counts as no distribution at all.
        mDistributeNo = -1;
        isDownloading = false;
    }

    mIsUpdateDone = !isDownloading;
    if (isDownloading) {
        // The clock starts again with the download's own limit, so time spent on the check is not
        // held against it.
        mPassTime = 0;
        mOverTime = AB_TEST_DOWNLOAD_MAX_TIME_OUT;
    }
}

void QZVABTestModel::OnDownloadEnd(const std::string& answer) {
    constexpr int kDownloaded = 1;
    const auto parts = Split(answer, ',');
    // The answer is a status and a file name, such as "1,levels.json". Any other number of parts
    // ends the wait.
    if (parts.size() != 2) {
        mIsUpdateDone = true;
    } else if (TryParseInt(parts[0]) == kDownloaded) {
        mIsDownloadFileSuccess = true;
        mIsUpdateDone = true;
    } else if (++mCurFailedTime >= AB_TEST_MAX_DOWNLOAD_FAILED_NUM && !RequestDownload(parts[1])) {
        mIsUpdateDone = true;
    }
}

// True means that the download was requested, not that the file has arrived; OnDownloadEnd hears
// about that.
bool QZVABTestModel::RequestDownload(const std::string& fileName) {
    if (!IsPlainFileName(fileName)) {
        QZVTools::LogWarning("Refused the experiment file name \"{0}\"", fileName);
        return false;
    }
    QZVSdkHelper::Inst().DownloadFile(fileName, getAbTestDir() + "/");
    return true;
}

}  // namespace lune
