/*
 * Finds a plug-in method by class, name and type signature in a fixed table, and runs it. Call
 * builds the signature from the arguments and the expected result, looks for an exact match, logs
 * the call and invokes the entry. Because the types are matched first, the entries unpack their
 * arguments without checks of their own.
 */
#include "platform/phone/java_class.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/error.h"
#include "platform/call_log.h"
#include "platform/phone/plugin.h"

namespace lune {
namespace {

constexpr std::string_view kPackage = "com.vostrel.androidplugin.";

/// A letter for each alternative of JavaValue: void, boolean, string.
constexpr std::string_view kTypeLetters = "VZS";

using Args = const std::vector<JavaValue>&;

// One callable method. The signature must agree with what `call` unpacks and returns, as nothing
// else ties the two together.
struct Method {
    std::string_view className;
    std::string_view name;
    /// The parameter types in brackets, then the result type.
    std::string_view signature;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    JavaValue (*call)(Args args);
};

// Relies on the matched signature for both the index and the type; the index itself is not
// checked.
const std::string& Text(Args args, std::size_t index) {
    return std::get<std::string>(args[index]);
}

// Adapts a plug-in function without parameters to the table's call type, wrapping its bool or
// string in a JavaValue.
template <auto Getter>
JavaValue Get(Args /*args*/) {
    return Getter();
}

constexpr Method kMethods[] = {
    {"QzvComm", "getDeviceToken", "()S", Get<plugin::DeviceToken>},
    {"QzvComm", "getDeviceType", "()S", Get<plugin::DeviceType>},
    {"QzvComm", "getAppVersionName", "()S", Get<plugin::AppVersion>},
    {"QzvComm", "getExtLibVersion", "()S", Get<plugin::LibraryVersion>},
    {"QzvComm", "getCountryIso", "()S", Get<plugin::Country>},
    {"QzvComm", "urlView", "(S)V",
     [](Args args) {
         plugin::ViewUrl(Text(args, 0));
         return JavaValue();
     }},
    {"QzvComm", "share", "(SSS)V",
     [](Args args) {
         plugin::Share(Text(args, 0), Text(args, 1), Text(args, 2));
         return JavaValue();
     }},
    {"QzvComm", "mailTo", "(SZ)V",
     [](Args args) {
         plugin::MailTo(Text(args, 0), std::get<bool>(args[1]));
         return JavaValue();
     }},
    {"QZVSdkHelper", "isHomePress", "()Z", Get<plugin::IsHomePressed>},
    {"QZVSdkHelper", "homePress", "(Z)V",
     [](Args args) {
         plugin::SetHomePressed(std::get<bool>(args[0]));
         return JavaValue();
     }},
    {"InAppBilling", "purchaseItem", "(S)V",
     [](Args args) {
         plugin::Purchase(Text(args, 0));
         return JavaValue();
     }},
    // The desktop plug-in reads no app settings, so the call log is all that keeps them.
    {"QzvInit", "saveSingleCfgToIOS", "(SS)V", [](Args) { return JavaValue(); }},
};

// Writes a flag as "true" or "false". An argument is never the empty alternative, since CallStatic
// makes only flags and texts.
std::string Describe(const JavaValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        return fmt::to_string(*flag);
    }
    return std::get<std::string>(value);
}

}  // namespace

JavaValue JavaClass::Call(std::string_view method, Args args, std::size_t resultType) const {
    std::string parameters;
    std::vector<std::string> texts;
    for (const JavaValue& arg : args) {
        // The variant's index picks the letter: a text and a flag have indexes 2 and 1, giving
        // "SZ". With a void result, index 0, the signature is "(SZ)V", which is the one mailTo
        // has.
        parameters += kTypeLetters[arg.index()];
        texts.push_back(Describe(arg));
    }
    const std::string signature = fmt::format("({}){}", parameters, kTypeLetters[resultType]);
    const Method* found = std::ranges::find_if(kMethods, [&](const Method& each) {
        return each.name == method && each.signature == signature &&
               mName == fmt::format("{}{}", kPackage, each.className);
    });
    if (found == std::end(kMethods)) {
        throw Error(fmt::format("The plug-in has no method {}.{}{}", mName, method, signature));
    }
    // Recorded before the call, so the log shows the request even when the method throws.
    CallLog::Record(found->className, method, texts);
    return found->call(args);
}

}  // namespace lune
