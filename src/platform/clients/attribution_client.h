#pragma once

#include <string>

namespace lune {

struct AttributedPurchase {
    std::string userId;
    std::string currency;
    float price = 0.0f;
    std::string orderId;
};

/// Stands in for the install-attribution client: it records its calls and sends nothing.
class AttributionClient {
public:
    AttributionClient() = delete;

    static void Configure(const std::string& appId, const std::string& logLevel);
    static void Start();
    static void SendPurchase(const AttributedPurchase& purchase);
};

}  // namespace lune
