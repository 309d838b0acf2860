/*
 * Carries out the plug-in's methods with desktop means: preferences for the token, environment
 * variables for the country, the URL opener for links and mail, and overlay sheets for sharing and
 * purchases. Share and Purchase return at once; closing their sheet posts the result as a message,
 * which arrives between frames. AnswerPurchase closes the billing sheet with a chosen code, handed
 * to the sheet's callback through a global that is used once.
 */
#include "platform/phone/plugin.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <random>
#include <utility>

#include "build_settings.h"
#include "engine/base/error.h"
#include "engine/storage/preferences.h"
#include "platform/phone/device.h"
#include "platform/phone/plugin_messages.h"
#include "platform/sheets/overlay.h"

namespace lune::plugin {
namespace {

constexpr int kPurchaseBought = 0;
constexpr int kPurchaseCancelled = 2;
constexpr const char* kTokenKey = "plugin.deviceToken";

bool gHomePressed = false;
std::optional<int> gForcedPurchaseCode;

// Works byte by byte, so a space becomes "%20" and a two-byte UTF-8 letter becomes two escapes.
// "@" stays as it is, which keeps a mail address whole.
std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const char each : text) {
        // A negative char would be undefined for isalnum and would spoil the hexadecimal form.
        const auto byte = static_cast<unsigned char>(each);
        const bool plain = std::isalnum(byte) != 0 || std::string_view("-._~@").find(each) != std::string_view::npos;
        encoded += plain ? std::string(1, each) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace

std::string DeviceToken() {
    std::string token = Preferences::GetString(kTokenKey);
    if (token.empty()) {
        // Not the game's random source: that can be seeded, and two installs must never share a token.
        std::random_device source;
        // Four 32-bit numbers, each padded to 8 digits, make a token of 32 characters.
        token = fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
        Preferences::SetString(kTokenKey, token);
    }
    return token;
}

std::string DeviceType() {
    return "Linux";
}

std::string AppVersion() {
    return std::string(settings::kVersion);
}

std::string LibraryVersion() {
    return "desktop-1.0";
}

// The first variable that is not empty decides alone. With LC_ALL as "C" the answer is "US", even
// when LANG is "pt_BR.UTF-8".
std::string Country() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale != nullptr && locale[0] != '\0') {
            return CountryOfLocale(locale);
        }
    }
    return CountryOfLocale({});
}

// Cuts the encoding and modifier off first: "pt_BR.UTF-8" becomes "pt_BR", and what follows the
// bar is "BR". Anything but two capital letters falls back to "US", as for "C" or "es_419".
std::string CountryOfLocale(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t bar = name.find('_');
    const std::string_view territory = bar == std::string_view::npos ? "" : name.substr(bar + 1);
    const bool valid =
        territory.size() == 2 && std::ranges::all_of(territory, [](char c) { return c >= 'A' && c <= 'Z'; });
    return std::string(valid ? territory : "US");
}

void ViewUrl(const std::string& url) {
    Device::OpenUrl(url);
}

void MailTo(const std::string& address, bool payingPlayer) {
    const std::string subject = fmt::format("Letterlune {} feedback{}", AppVersion(), payingPlayer ? " (VIP)" : "");
    Device::OpenUrl(fmt::format("mailto:{}?subject={}", PercentEncoded(address), PercentEncoded(subject)));
}

void Share(const std::string& content, const std::string& url, const std::string& picture) {
    Overlay::Inst().Show(SheetKind::Share, fmt::format("{}\n\n{}", content, url), picture,
                         [](bool accepted) { PostPluginMessage("HandleAskFriendResult", accepted ? "Yes" : "No"); });
}

void Purchase(const std::string& productId) {
    // The identifier is copied into the callback, which runs long after the caller's string may be
    // gone. A forced code wins over the player's choice, and taking it out leaves the next
    // purchase unaffected.
    Overlay::Inst().Show(SheetKind::Billing, productId, [productId](bool accepted) {
        const int code =
            std::exchange(gForcedPurchaseCode, {}).value_or(accepted ? kPurchaseBought : kPurchaseCancelled);
        PostPluginMessage("HandleIAPPaidResult", fmt::format("{}|{}", productId, code));
    });
}

void AnswerPurchase(int code) {
    // Checked before the code is stored, or it would linger and answer some later purchase.
    if (Overlay::Inst().OpenSheet() != SheetKind::Billing) {
        throw Error("No billing sheet is open");
    }
    // This must come before Close, which runs the purchase callback at once. Code 7 for the
    // product "gems" is thus posted as "gems|7".
    gForcedPurchaseCode = code;
    Overlay::Inst().Close(code == kPurchaseBought);
}

bool IsHomePressed() {
    return gHomePressed;
}

void SetHomePressed(bool pressed) {
    gHomePressed = pressed;
}

}  // namespace lune::plugin
