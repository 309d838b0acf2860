/*
 * Tests the whole start-up, from the scene's creation to the first board, and what the game does
 * on its return from the background. Boot steps the tasks until start-up lets go of its hold on
 * quitting; the tests prepare the save beforehand and then look at the failure, the open boards
 * and the stored values.
 */
#include "core/game/game.h"

#include <gmock/gmock.h>

#include "build_settings.h"
#include "core/bridge/sdk_helper.h"
#include "core/storage/sqlite_data.h"
#include "economy/store/recharge_model.h"
#include "engine/app/application.h"
#include "engine/assets/templates.h"
#include "engine/base/files.h"
#include "engine/tasks/scheduler.h"
#include "platform/phone/java_class.h"
#include "support/model_test.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

using testing::HasSubstr;
using testing::Optional;

class GameTest : public ModelTest {
protected:
    /// Runs the start-up to its end and returns how many frames it took. Only tasks are stepped, so no board loads.
    static int Boot() {
        Node::Instantiate(Templates::Load("Prefabs/Scene"));
        int frames = 0;
        for (; Application::IsQuitHeld(); ++frames) {
            // Time moves first, so that waits which end in this frame are due when the tasks
            // resume.
            Time::Advance(1.0f / kFramesPerSecond);
            Scheduler::ResumeDue();
        }
        return frames;
    }

    // The key press is reported through the Java class, and must come before the pause for the
    // return to count as one from the home key.
    static void LeaveAndReturn(bool byHomeKey) {
        JavaClass("com.vostrel.androidplugin.QZVSdkHelper").CallStatic("homePress", byHomeKey);
        Application::SetPaused(true);
        Application::SetPaused(false);
    }
};

// The save must hold its two tables and no others. A second game node is refused, as one is
// already running.
TEST_F(GameTest, AFreshStartIsPromptAndLeavesANewPlayersSave) {
    EXPECT_LE(Boot(), 3) << "a module that finishes at once must not cost a frame";
    EXPECT_EQ(Application::Failure(), std::nullopt);
    EXPECT_EQ(Saved("PlayerDiamond"), "400");
    EXPECT_EQ(Saved("Config_Path_Prefix"), "Settings");
    EXPECT_TRUE(Boards().GetUIState("MainView"));

    QZVSqlite& database = QZVSqliteData::shared().getSqlite();
    database.fetchRecord("select group_concat(name) from sqlite_master where type = 'table'");
    EXPECT_EQ(database.getLastFetchResult().getData(0, 0), "__QZVCheckTable__,key_value");

    EXPECT_THROW(QZVGame::Work(Node::Create("Second")), Error);
}

// A balance of 39 makes a board due, which must open in place of the home screen.
TEST_F(GameTest, ADueBoardComesBeforeTheHomeScreen) {
    Store().setIntDataByKey("PlayerDiamond", 39);
    Boot();
    EXPECT_TRUE(Boards().GetUIState("MiddleLayer"));
    EXPECT_FALSE(Boards().GetUIState("MainView"));
}

// The text "lots" is no number, so the module that reads it fails. The value was stored before
// start-up and therefore survives when start-up's own writes are undone.
TEST_F(GameTest, AFailingModuleStopsTheGameAndSavesNothingHalfDone) {
    Store().setStrDataByKey("PlayerVipCoin", "lots");
    Boot();
    EXPECT_THAT(Application::Failure(), Optional(HasSubstr("PlayerVipCoin")));
    EXPECT_EQ(Saved("PlayerDiamond"), "<absent>");
    EXPECT_EQ(Saved("LoginTime"), "<absent>") << "the first modules' writes are undone too";
    EXPECT_EQ(Saved("PlayerVipCoin"), "lots");
}

TEST_F(GameTest, AnUnusableSaveFileStopsTheGame) {
    const std::string file = Application::DataFolder() + "/" + settings::kDatabase;
    // A folder in the place of the database file makes it impossible to open.
    Files::MakeFolders(file);
    const ExpectedError failure("Open database");
    Boot();
    EXPECT_THAT(Application::Failure(), Optional(HasSubstr(file)));
}

// Of the three returns, the first lacks the home key and the third falls within a purchase, so the
// count is 1. The home key's mark must be gone after the third as well, or a later return could be
// taken for one from the home key.
TEST_F(GameTest, OnlyAReturnFromTheHomeKeyOutsideAPurchaseIsAnOccasionForAnAd) {
    Boot();
    LeaveAndReturn(false);
    LeaveAndReturn(true);
    QZVRechargeModel::Inst().mIsInPurchasing = true;
    LeaveAndReturn(true);
    EXPECT_EQ(Saved("AdsRuleTotalTimesToday"), "1");
    EXPECT_FALSE(QZVSdkHelper::Inst().IsHomeRecover());
}

}  // namespace
}  // namespace lune
