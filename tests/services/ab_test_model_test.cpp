/*
 * Checks how an install joins the experiments and when it is shut out of them. Groups, crash
 * counts and the last distribution number live in the store, so the tests preset keys there and
 * then question the model. The last test feeds the model server answers and watches whether the
 * exchange goes on.
 */
#include "services/abtest/ab_test_model.h"

#include <set>

#include "engine/base/files.h"
#include "support/model_test.h"

namespace lune {
namespace {

using ExperimentTest = ModelTest;

TEST_F(ExperimentTest, AGroupIsDrawnFromTheWholeRangeAndThenKept) {
    std::set<int> seen;
    for (int install = 0; install < 100; ++install) {
        // Putting back -1 makes the install look undrawn, so the next call draws again instead of
        // returning the kept group.
        Store().setIntDataByKey("ShuffleAniTestNo", -1);
        const int group = QZVABTestModel::Inst().GetShuffleTestId();
        EXPECT_EQ(QZVABTestModel::Inst().GetShuffleTestId(), group);
        seen.insert(group);
    }
    // With even odds, a hundred draws miss a given group with a chance of 0.8^100, about 2 in ten
    // billion.
    EXPECT_EQ(seen, (std::set{0, 1, 2, 3, 4}));
}

TEST_F(ExperimentTest, TheThirdCrashOfAVersionTripsTheGuard) {
    Store().setFloatDataByKey("StatsAppVersion", 1.32f);
    QZVABTestModel model;
    for (const bool allowed : {true, true, false}) {
        // One raised flag counts as one crash. If the second check counted it again, the total
        // would reach three in the second round.
        model.setAbTestCrashFlag(true);
        EXPECT_EQ(model.checkAbTestEnable(), allowed);
        EXPECT_EQ(model.checkAbTestEnable(), allowed);
    }
}

TEST_F(ExperimentTest, ANewVersionForgetsCrashesAndDownloads) {
    Store().setIntDataByKey("AbTestFailedNum", 3);
    Store().setIntDataByKey("LastABTestDistributeNo", 7);
    QZVABTestModel model;
    // The old file has to exist first, or its absence below would prove nothing.
    ASSERT_TRUE(Files::MakeFolders(model.getAbTestDir()) && Files::Write(model.getLevelCfgPath(), "old"));

    EXPECT_TRUE(model.checkAbTestEnable());
    model.checkVersionUpdate();
    EXPECT_TRUE(Files::IsFolder(model.getAbTestDir()));
    EXPECT_FALSE(Files::Exists(model.getLevelCfgPath()));
    EXPECT_EQ(model.getLastABTestDistributeNo(), -1);
}

TEST_F(ExperimentTest, TheExchangeStaysOpenOnlyWhileASafelyNamedFileIsDue) {
    using enum QZVABTestStatus;
    const auto listing = [](const std::string& name) {
        return R"({"distributeNo": 3, "updateList": [{"name": ")" + name + R"("}]})";
    };
    const std::vector<std::tuple<QZVABTestStatus, std::string, bool>> cases{
        {eCheckEnd, listing("LevelConfig.bytes"), false},
        {eCheckEnd, listing("../letterlune.db"), true},
        {eCheckEnd, listing("/etc/passwd"), true},
        {eCheckEnd, listing(R"(a\\b)"), true},
        {eCheckEnd, R"({"distributeNo": 3, "updateList": []})", true},
        {eCheckEnd, "{broken", true},
        {eCheckEnd, "", true},
        {eDownloadEnd, "1,LevelConfig.bytes", true},
        {eDownloadEnd, "0,LevelConfig.bytes", false},
        {eDownloadEnd, "0", true},
    };
    // A fresh model takes each answer, so no case inherits the state of the one before.
    for (const auto& [status, answer, isDone] : cases) {
        QZVABTestModel model;
        model.OnUpdateABTestStatus(status, answer);
        EXPECT_EQ(model.IsUpdateDone(), isDone) << answer;
    }
}

}  // namespace
}  // namespace lune
