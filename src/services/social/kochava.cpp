/*
 * Sets up and starts the attribution client, then reports each purchase to it under the device's
 * token.
 */
#include "services/social/kochava.h"

#include <fmt/core.h>

#include "build_settings.h"
#include "core/bridge/sdk_helper.h"
#include "core/helper.h"
#include "platform/clients/attribution_client.h"

namespace lune {

Task QZVKochava::OnInit() {
    AttributionClient::Configure(settings::kAttributionAppId, "info");
    AttributionClient::Start();
    co_return;
}

void QZVKochava::EventPurchase(float price) {
    const std::string token = QZVSdkHelper::Inst().GetDevToken();
    // The order id joins the token and the present time, so purchases made at different times get
    // different ids.
    AttributionClient::SendPurchase({
        .userId = token,
        .currency = "USD",
        .price = price,
        .orderId = fmt::format("{}_{}", token, QZVHelper::Time()),
    });
}

}  // namespace lune
