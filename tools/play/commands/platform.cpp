// Playing the part of the phone, the store and the networks.

#include "platform/call_log.h"
#include "platform/clients/ad_client.h"
#include "platform/clients/social_client.h"
#include "platform/phone/device.h"
#include "platform/phone/plugin.h"
#include "platform/phone/plugin_messages.h"
#include "platform/sheets/overlay.h"
#include "platform/sheets/sheet.h"
#include "play/session.h"

namespace lune::play {
namespace {

Lines Purchase(Session& session, Arguments& args) {
    const int code = args.Integer();
    // Asked anew on each check, as the sheet may open some frames after the tap that calls for it.
    const auto isOpen = [] { return Overlay::Inst().OpenSheet() == SheetKind::Billing; };
    session.RunUntil(isOpen, "the billing sheet", Session::kShortWait);
    plugin::AnswerPurchase(code);
    session.Settle();
    return {};
}

Lines Ad(Session& session, Arguments& args) {
    const bool finish = args.OneOf({"finish", "skip"}) == "finish";
    // A running countdown is what marks an ad here. Close acts on the overlay whatever it shows,
    // so the wait must come first.
    session.RunUntil([] { return Overlay::Inst().IsCountingDown(); }, "an ad", Session::kShortWait);
    // True stands for an ad watched to its end, false for one that was skipped.
    Overlay::Inst().Close(finish);
    session.Settle();
    return {};
}

Lines Ads(Session& session, Arguments& args) {
    AdClient::Inst().SetInStock(args.OneOf({"on", "off"}) == "on");
    session.Settle();
    return {};
}

Lines OpenSheet(Session& /*session*/, Arguments& /*args*/) {
    const Ref<Sheet> sheet = Overlay::Inst().CurrentSheet();
    // The sheet is known by the name of the node that owns it; with no sheet the answer is the
    // word "none", not an empty result.
    return {sheet ? sheet->Owner().Name() : "none"};
}

Lines Message(Session& session, Arguments& args) {
    session.Game();
    // Taken in a statement of its own, because C++ does not fix the order in which call arguments
    // are evaluated: Rest might otherwise run before Word and swallow the method name.
    std::string method = args.Word();
    PostPluginMessage(std::move(method), args.Rest());
    session.Settle();
    return {};
}

Lines Links(Session& /*session*/, Arguments& args) {
    const bool opens = args.OneOf({"open", "none"}) == "open";
    // The opener is kept beyond this command, so it captures the answer by value. It opens nothing
    // and gives the same answer for whichever URL it is handed.
    Device::SetUrlOpener([opens](const std::string&) { return opens; });
    return {};
}

Lines DeepLink(Session& /*session*/, Arguments& args) {
    SocialClient::Inst().SetDeferredAppLink(args.Rest());
    return {};
}

Lines Reports(Session& session, Arguments& /*args*/) {
    // Taking also clears: a second "reports" straight after the first shows only what was
    // requested in between.
    return session.TakeRequests();
}

Lines Calls(Session& /*session*/, Arguments& /*args*/) {
    return CallLog::Take();
}

const CommandGroup kPlatformCommands{
    {"purchase CODE", "answers the billing sheet: 0 bought, 1 error, 2 cancelled, 3 owned", Purchase},
    {"ad finish|skip", "ends the open ad", Ad},
    {"ads on|off", "makes ads ready or not", Ads},
    {"sheet", "the name of the open sheet, or none", OpenSheet},
    {"message METHOD TEXT", "delivers a plug-in callback", Message},
    {"links open|none", "whether the desktop has a program to open links and mail with", Links},
    {"deeplink URL", "before start: the link that the game was installed through", DeepLink},
    {"reports", "each URL requested since last asked", Reports},
    {"calls", "each platform call made since last asked", Calls},
};

}  // namespace
}  // namespace lune::play
