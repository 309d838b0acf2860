/*
 * Follows the data that is sent to the cloud: a record becomes JSON with whole hours left, is
 * saved under a version, read back by the model and dropped once that version is pushed. The
 * second test feeds faulty responses to the handler and compares the message that each one logs.
 */
#include "core/sync/data_to_sync.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/helper.h"
#include "core/sync/cloud_sync_helper.h"
#include "core/sync/data_sync_model.h"
#include "engine/base/log.h"
#include "support/model_test.h"

namespace lune {
namespace {

using SyncTest = ModelTest;

TEST_F(SyncTest, TheModelReadsBackASavedRecordAndDropsItOncePushed) {
    const int64_t now = QZVHelper::Time();
    DataToSync record;
    // Only full hours are written, so the 59 seconds are lost and the time reads back as now plus
    // 5 hours. The membership below has less than one hour left, rounds down to 0 and is left out.
    record.mWeekcard = {PremiumType::eWeekCard, "w", now + 5 * kHour + 59};
    record.mPremium = {PremiumType::ePremiumMembership, "p", now + kHour - 1};
    EXPECT_EQ(record.convertToJsonStr(), R"({"paidPack":[{"hours":5.0,"transid":"w","type":1}]})");

    Store().setStrDataByKey("LocalDataToSync", record.convertToJsonStr());
    Store().setIntDataByKey("LocalDataLastDataVer", 2);
    QZVDataSyncModel& model = QZVDataSyncModel::Inst();
    Start(model);
    EXPECT_EQ(model.PendingData().mWeekcard.lastTime, now + 5 * kHour);

    // The pending data has version 2, so the success of an older push must not clear it; only the
    // matching version does.
    model.handlePushSuccess(1);
    EXPECT_EQ(model.getCurDataVer(), 0);
    model.handlePushSuccess(2);
    EXPECT_EQ(model.getCurDataVer(), 2);
    EXPECT_EQ(Saved("LocalDataToSync"), "");
}

TEST_F(SyncTest, EachFaultOfAResponseIsNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "Empty response"},
        {R"({"ret": 1, "info": "Busy"})", "Busy"},
        {R"({"ret": 9})", "Error return code: 9"},
        {R"({"ret": 0})", "Empty response data"},
        {R"({"ret": 0, "data": {"paidPack": [{"type": 4, "hours": 1}]}})", "Parse response data failed"},
        {R"({"ret": 0, "data": {"paidPack": [{"type": 1, "hours": 192}]}})", "Response data is invalid"},
        {R"({"ret": 0, "data": {"paidPack": [{"type": 1, "hours": 191}, {"type": 2, "hours": 720}]}})", ""},
    };
    std::string logged;
    const int listener = Log::AddListener([&](const LogEntry& entry) { logged = entry.message; });
    // An answer without "info" falls back to its code. Type 4 is unknown and fails the parsing,
    // whereas 192 hours parse but are too long for a week card; 191 hours, and 720 for type 2, are
    // accepted and log nothing.
    for (const auto& [response, fault] : cases) {
        logged.clear();
        CloudSyncHelper::handleSyncResponse(response);
        EXPECT_EQ(logged, fault.empty() ? "" : "Handle Sync Response Error: " + fault);
    }
    // The listener holds a reference to a local variable, so it must go before the test returns.
    Log::RemoveListener(listener);
}

}  // namespace
}  // namespace lune
