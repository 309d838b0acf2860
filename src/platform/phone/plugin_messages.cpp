/*
 * Passes the plug-in's messages to a scene object by method name. A post only queues the message;
 * the receiver is looked up on delivery, so one named in the meantime still gets it.
 */
#include "platform/phone/plugin_messages.h"

#include <fmt/format.h>

#include "engine/base/singleton.h"
#include "engine/reflect/class_info.h"
#include "engine/scene/node.h"
#include "platform/later.h"

namespace lune {
namespace {

struct Mailbox {
    Ref<Node> receiver;
};

void Deliver(const std::string& method, const std::string& text) {
    if (const Ref<Node> receiver = Immortal<Mailbox>().receiver) {
        for (const auto& component : receiver->ComponentView()) {
            // The first component with such a method takes the message alone. A method without
            // parameters is called without the text.
            if (const MethodInfo* found = component->Class().FindMethod(method)) {
                component->Call(method, found->arity == 0 ? ArgList{} : ArgList{text});
                return;
            }
        }
    }
    // Reached without a receiver as well as without a method; DeliverAnswers guards the call, so
    // later answers still run.
    throw Error(fmt::format("Nobody takes the plug-in's message {}", method));
}

}  // namespace

void SetMessageReceiver(Node& receiver) {
    Immortal<Mailbox>().receiver = &receiver;
}

void PostPluginMessage(std::string method, std::string text) {
    AnswerLater([method = std::move(method), text = std::move(text)] { Deliver(method, text); });
}

}  // namespace lune
