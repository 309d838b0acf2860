// The escape mode's keyboard.

#include "engine/base/text.h"
#include "modes/escape/keyboard/keyboard_button.h"
#include "play/gestures.h"
#include "play/nodes.h"
#include "play/session.h"

namespace lune::play {
namespace {

// Inactive keys are passed over, so a hidden key with the same letter is not picked.
std::string PathOfKey(char letter) {
    for (const Ref<KeyboardButton>& key : RequireNode("EscapeMode")->GetAllInChildren<KeyboardButton>()) {
        if (key->Owner().IsActive() && key->Letter() == std::string(1, letter)) return ScriptPath(key->Owner());
    }
    throw CommandError(fmt::format("the keyboard has no {}", letter));
}

Lines Password(Session& session, Arguments& args) {
    session.Game();
    // Upper case, because the letters are compared exactly. Each key is looked up only when its
    // turn comes, after the tap before it has been handled, so the lookup sees the keyboard as
    // that tap left it.
    for (const char letter : ToUpper(args.Word())) TapAt(session, AwaitTouchPoint(session, PathOfKey(letter)));
    return {};
}

const CommandGroup kPasswordCommands{
    {"password WORD", "taps its letters on the escape keyboard", Password},
};

}  // namespace
}  // namespace lune::play
