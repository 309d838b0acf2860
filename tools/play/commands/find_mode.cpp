// Playing the find mode with the finger. Like a player, it goes by what the picture shows.

#include <algorithm>

#include "engine/base/text.h"
#include "engine/widgets/sprite.h"
#include "modes/find/ui_find_mode.h"
#include "modes/find/word_item.h"
#include "play/gestures.h"
#include "play/nodes.h"
#include "play/session.h"
#include "ui/framework/ui_manager.h"

namespace lune::play {
namespace {

bool IsInPicture(const std::string& word) {
    const auto sprites = RequireNode("FindMode/Easel/Picture")->GetAllInChildren<Sprite>();
    // Only the sprite's name is put in capitals, so `word` must be in capitals already. The
    // leading underscore keeps AT from matching a sprite named x_cat_1, which CAT does match.
    return std::ranges::any_of(
        sprites, [&](const Ref<Sprite>& sprite) { return ToUpper(sprite->SpriteName()).ends_with("_" + word + "_1"); });
}

/// The untapped buttons whose words are in the picture, or those whose words are not.
std::vector<Ref<Node>> AwaitWordButtons(Session& session, bool inPicture) {
    session.Game();
    const auto isReady = [] {
        return Boards().IsOpen<QZVUIFindMode>() && Boards().GetUI<QZVUIFindMode>()->CanClickWord();
    };
    session.RunUntil(isReady, "the words to take taps");

    std::vector<Ref<Node>> buttons = RequireNode("FindMode/Words")->Children();
    std::erase_if(buttons, [&](const Ref<Node>& button) {
        // A word that was tapped is told by its colour: any tint but plain white rules the button
        // out, as does being inactive.
        return !button->IsActive() || button->Get<Sprite>()->GetColor() != Color{1, 1, 1} ||
               IsInPicture(button->Get<WordItem>()->GetWord()) != inPicture;
    });
    // Callers can rely on at least one button, which makes front() valid in Pick().
    if (buttons.empty()) throw CommandError("no such word is on offer");
    return buttons;
}

Lines Pick(Session& session, Arguments& args) {
    const std::string which = args.Word();
    if (which != "right" && which != "wrong" && which != "all") throw CommandError("pick right, wrong or all");

    const bool inPicture = which != "wrong";
    // The number of taps for `all` is settled before the first one: with three words in the
    // picture, three turns.
    for (auto left = which == "all" ? AwaitWordButtons(session, true).size() : 1; left > 0; --left) {
        // The buttons are gathered afresh for each tap, after waiting until words can be clicked
        // again. A tapped word has dropped out by then, so the front one is the next to tap.
        TapAt(session, AwaitTouchPoint(session, ScriptPath(*AwaitWordButtons(session, inPicture).front())));
    }
    return {};
}

const CommandGroup kFindModeCommands{
    {"pick right|wrong|all", "in the find mode, taps a word that is in the picture, a decoy, or all that are", Pick},
};

}  // namespace
}  // namespace lune::play
