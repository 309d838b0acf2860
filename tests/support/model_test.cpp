/*
 * Sets up what a model test needs, with the data folder and the still clock in place before the
 * first module starts, and lets ordinary test code run coroutines to their end.
 */
#include "support/model_test.h"

#include "build_settings.h"
#include "core/bridge/sdk_helper.h"
#include "core/config/game_config_helper.h"
#include "core/config/path.h"
#include "core/coroutine_helper.h"
#include "core/storage/sqlite.h"
#include "core/storage/sqlite_key_value.h"
#include "engine/app/application.h"

namespace lune {
namespace {

// Keeps the task's error in `error`, which must outlive the coroutine, so that Finish can raise it
// in the test once the frames have stopped.
Task Capture(Task task, std::exception_ptr* error) {
    try {
        co_await task;
    } catch (...) {
        *error = std::current_exception();
    }
}

}  // namespace

ModelTest::ModelTest() {
    Application::SetDataFolder(mFolder.Path());

    WallClock::SetZone("UTC");
    SetNow({2027, 3, 1, 10});
    WallClock::Replace([this] { return static_cast<double>(mNow); });

    QZVPath::UseSettingsFolder("Settings");
    Start<GameConfigHelper>();
    QZVSdkHelper::AttachTo(Node::Create("Main"));
}

ModelTest::~ModelTest() {
    // The replacement clock reads this object's mNow, so it must go before the object does.
    WallClock::Replace({});
}

void ModelTest::Finish(Task task) {
    std::exception_ptr error;
    const TaskHandle running = QZVCoroutineHelper::StartCoroutine(Capture(std::move(task), &error));
    while (running.IsRunning()) RunFrames();
    if (error) std::rethrow_exception(error);
}

void ModelTest::UseConfig(std::string_view json) {
    GameConfigHelper::Inst().initWithString(json);
}

std::string ModelTest::Saved(std::string_view key) {
    QZVSqlite file;
    QZVSqliteKeyValue table;
    EXPECT_TRUE(file.open(std::string("/") + settings::kDatabase) && table.initKeyValue(file));
    return table.getValueByKey(key, "<absent>");
}

}  // namespace lune
