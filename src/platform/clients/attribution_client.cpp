/*
 * Writes each attribution call to CallLog under the target "Attribution".
 */
#include "platform/clients/attribution_client.h"

#include <fmt/format.h>

#include "platform/call_log.h"

namespace lune {

void AttributionClient::Configure(const std::string& appId, const std::string& logLevel) {
    CallLog::Record("Attribution", "Configure", {appId, logLevel});
}

void AttributionClient::Start() {
    CallLog::Record("Attribution", "Start");
}

void AttributionClient::SendPurchase(const AttributedPurchase& purchase) {
    // fmt writes the shortest digits that read back as the same float, so a price of 4.99f is
    // logged as 4.99.
    CallLog::Record("Attribution", "SendPurchase",
                    {purchase.userId, purchase.currency, fmt::to_string(purchase.price), purchase.orderId});
}

}  // namespace lune
