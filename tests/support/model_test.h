#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/game/module.h"
#include "core/storage/def_sync_data.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "support/expected_error.h"
#include "support/frames.h"
#include "support/temp_folder.h"

namespace lune {

/// For tests of models without the game around them. It gives an empty save in a temporary folder, the baked main
/// configuration, the plug-in bridge, and a wall clock in UTC that stands still at 10:00 on 1 March 2027.
///
/// No other module is started: fill the Store() as the test needs, then Start the modules in their order.
class ModelTest : public testing::Test {
protected:
    static constexpr int kToday = 20270301;
    static constexpr int kHour = 3600;
    static constexpr int kDay = 24 * kHour;

    ModelTest();
    ~ModelTest() override;

    /// Runs a task to its end, stepping frames while it waits. Its error is raised here.
    static void Finish(Task task);
    static void Start(QZVIModule& module) { Finish(module.OnInit()); }
    template <class... Modules>
    static void Start() {
        (Start(Modules::Inst()), ...);
    }

    /// Replaces the main configuration by a document such as R"({"SignCfg": [{"Day": 1}]})".
    static void UseConfig(std::string_view json);

    /// Both move the wall clock only.
    void SetNow(const CivilTime& local) { mNow = WallClock::FromLocal(local); }
    void AdvanceClock(std::int64_t seconds) { mNow += seconds; }

    /// What the next run would read from the file, or "<absent>". It sees only what was committed.
    static std::string Saved(std::string_view key);

private:
    TempFolder mFolder;
    std::int64_t mNow = 0;
};

}  // namespace lune
