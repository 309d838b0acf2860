/*
 * Checks the text of a sync answer and logs the reason when it is refused or unusable.
 */
#include "core/sync/cloud_sync_helper.h"

#include "core/sync/data_to_sync.h"
#include "core/util/json_values.h"

namespace lune {

void CloudSyncHelper::handleSyncResponse(std::string_view text) {
    enum Outcome { kSuccess = 0, kRefused = 1, kChoose = 3 };

    // A text that is not JSON gives a discarded value instead of an exception, and then fails the
    // object test below.
    const auto response = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!response.is_object()) return handleSyncResponseError("Empty response");

    switch (const int outcome = RequireInt(response, "ret")) {
        // A missing "data" becomes null, so it is reported just as an explicit null is.
        case kSuccess: return handleSyncResponseSuccess(response.value("data", nlohmann::json()));
        case kRefused: return handleSyncResponseError(RequireText(response, "info"));
        case kChoose: return handleSyncResponseError("Not implement for case 'Choose'");
        default: return handleSyncResponseError("Error return code: " + std::to_string(outcome));
    }
}

void CloudSyncHelper::handleSyncResponseSuccess(const nlohmann::json& data) {
    // The record lives only for these checks, which go from null to shape to how long the items
    // last.
    DataToSync record;
    if (data.is_null()) {
        handleSyncResponseError("Empty response data");
    } else if (!record.convertToData(data)) {
        handleSyncResponseError("Parse response data failed");
    } else if (!record.checkVaild()) {
        handleSyncResponseError("Response data is invalid");
    }
}

void CloudSyncHelper::handleSyncResponseError(std::string_view error) {
    QZVTools::Log("Handle Sync Response Error: {0}", error);
}

}  // namespace lune
