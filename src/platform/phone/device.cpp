#include "platform/phone/device.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "platform/call_log.h"
#include "platform/phone/plugin_messages.h"

namespace lune {
namespace {

std::function<bool(const std::string&)> gUrlOpener;

}  // namespace

void Device::Vibrate() {
    CallLog::Record("Device", "Vibrate");
}

void Device::OpenUrl(const std::string& url) {
    // The desktop would as readily run a local file, so only the web and mail are let through.
    const std::string scheme = ToLower(url.substr(0, url.find(':') + 1));
    if (scheme != "http:" && scheme != "https:" && scheme != "mailto:") {
        Log::Warning(fmt::format("Not a link to open: {}", url));
    } else if (gUrlOpener && !gUrlOpener(url)) {
        // Else the player would see nothing happen.
        PostPluginMessage("OnOpenUrlFailed", url);
    }
}

void Device::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    gUrlOpener = std::move(opener);
}

}  // namespace lune
