// Playing the hole mode with the finger.

#include <algorithm>
#include <functional>

#include "modes/hole/hole_word.h"
#include "modes/hole/word_hole_model.h"
#include "modes/hole/word_lists.h"
#include "platform/host/host.h"
#include "play/gestures.h"
#include "play/nodes.h"
#include "play/session.h"

namespace lune::play {
namespace {

constexpr const char* kHolePath = "HoleMode/Table/Hole";
constexpr float kStrokeSeconds = 0.4f;

bool IsRealWord(const std::string& word) {
    return std::ranges::any_of(kHoleWordCfg.Rows(), [&](const ConfigRow& row) {
        return std::ranges::count(QZVWordHoleModel::Inst().GetRightWords(row.Index() + 1), word) > 0;
    });
}

/// The real words that stand on the table, or the misspelling; none once the round is decided.
std::vector<Ref<HoleWord>> StandingWords(bool real) {
    std::vector<Ref<HoleWord>> words = RequireNode("HoleMode/Table")->GetAllInChildren<HoleWord>();
    std::erase_if(words, [](const Ref<HoleWord>& word) { return word->IsFalling(); });
    const auto isWanted = [&](const Ref<HoleWord>& word) { return IsRealWord(word->GetWord()) == real; };
    const auto others = std::erase_if(words, std::not_fn(isWanted));
    if (others == 0) words.clear();
    return words;
}

/// One drag by that many UI units, about the middle of the screen.
void Stroke(Session& session, Vec2 by) {
    const Vec2 from = FromUiUnits(-by / 2.0f);
    session.pointer = FromUiUnits(by / 2.0f);
    session.Game().Press(from);
    session.Step();
    Glide(session, from, session.pointer, kStrokeSeconds);
    session.Game().Release(session.pointer);
    session.Step();
}

/// Goes out to the table's right edge, along it, and in to the word, so as to drop no other.
void DragHoleUnder(Session& session, const Ref<HoleWord>& word) {
    const auto way = [&] {
        return ToUiUnits(ScreenPointOf(word->Owner())) - ToUiUnits(ScreenPointOf(*RequireNode(kHolePath)));
    };
    constexpr float kAgainstTheEdge = 500;
    Stroke(session, {kAgainstTheEdge, 0});
    Stroke(session, {kAgainstTheEdge, way().y});
    Stroke(session, {way().x, 0});
    if (!word->IsFalling()) throw CommandError("the hole did not drop " + word->GetWord());
}

Lines Drop(Session& session, Arguments& args) {
    const std::string which = args.OneOf({"right", "wrong", "all"});

    const bool real = which != "wrong";
    session.Game();
    const auto isReady = [&] {
        const Ref<Node> area = FindNode("HoleMode/TouchArea");
        return area && TouchPoint(*area) && !StandingWords(real).empty();
    };
    session.RunUntil(isReady, "a round of the hole mode");
    for (const Ref<HoleWord>& word : StandingWords(real)) {
        DragHoleUnder(session, word);
        if (which != "all") break;
    }
    return {};
}

const CommandGroup kHoleModeCommands{
    {"drop right|wrong|all", "in the hole mode, drops a real word, the misspelling, or all the real words", Drop},
};

}  // namespace
}  // namespace lune::play
