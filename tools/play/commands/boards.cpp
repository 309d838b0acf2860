// Opening boards, waiting for them and getting past them.

#include "core/game/auto_test_model.h"
#include "engine/assets/templates.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/ui_root.h"
#include "platform/sheets/overlay.h"
#include "play/gestures.h"
#include "play/nodes.h"
#include "play/session.h"
#include "ui/framework/ui_manager.h"

namespace lune::play {
namespace {

Lines OpenBoardNames() {
    Lines names;
    for (const Ref<QZVUI>& board : Boards().OpenBoards()) names.push_back(board->mUIName);
    return names;
}

// The message carries the state that usually explains the wait, for example "gave up waiting for
// X; open: A B, under a sheet, input off".
[[noreturn]] void GiveUpOn(const std::string& name) {
    const Ref<Sheet> sheet = Overlay::Inst().CurrentSheet();
    throw CommandError(fmt::format("gave up waiting for {}; open: {}{}{}", name, Join(OpenBoardNames(), " "),
                                   sheet ? ", under a sheet" : "", Boards().IsUIInputEnabled() ? "" : ", input off"));
}

// Checks the name against the reflected board classes, so a misspelt name fails at once instead of
// after a long wait. The board need not be open.
std::string ReadBoard(Session& session, Arguments& args) {
    session.Game();
    std::string name = args.Word();
    if (ClassInfo::Find(fmt::format("{}{}", kBoardClassPrefix, name)) == nullptr) {
        throw CommandError(fmt::format("there is no board {}", name));
    }
    return name;
}

ArgList ReadArgList(Arguments& args) {
    ArgList list;
    while (!args.Empty()) {
        // Has to be asked before Word(), which moves on to the next word. Quotes force text:
        // "none" in quotes is that word, while a bare none or null adds an empty Arg, and other
        // bare words go through Arg::FromText.
        const bool quoted = args.IsQuoted();
        const std::string word = args.Word();
        list.Add(quoted ? Arg(word) : word == "none" || word == "null" ? Arg() : Arg::FromText(word));
    }
    return list;
}

/// A board pops in from nothing, and until then there is nothing of it to look at.
void LetAppear(Session& session, const std::string& name) {
    constexpr float kLongestDelay = 0.5f;
    // The order of the test matters: FindNode() is dereferenced only while the board is open. A
    // board that has closed, or a name that is a sheet's, ends the wait at once. Running out of
    // time is no failure here, so the result is dropped.
    session.TryRunUntil([&] { return !Boards().IsOpen(name) || IsVisible(*FindNode(name)); }, kLongestDelay);
}

Lines List(Session& /*session*/, Arguments& /*args*/) {
    return {Join(OpenBoardNames(), " ")};
}

Lines Top(Session& /*session*/, Arguments& /*args*/) {
    return {TopBoard()};
}

// Takes a plain word rather than ReadBoard(), because the name may be that of a sheet, which is
// looked up in the overlay and needs no board class. A sheet counts as ready as soon as it is
// found; a board must also have input enabled.
Lines Await(Session& session, Arguments& args) {
    session.Game();
    const std::string name = args.Word();
    const auto ready = [&] {
        if (Overlay::Inst().Find(name)) return true;
        return Boards().IsOpen(name) && Boards().IsUIInputEnabled();
    };
    if (!session.TryRunUntil(ready, Session::kLongWait)) GiveUpOn(name);
    LetAppear(session, name);
    return {};
}

// A board that is not open to begin with already meets the condition.
Lines Gone(Session& session, Arguments& args) {
    const std::string name = ReadBoard(session, args);
    session.RunUntil([&] { return !Boards().IsOpen(name); }, name + " to close");
    return {};
}

Lines Open(Session& session, Arguments& args) {
    const std::string name = ReadBoard(session, args);
    Boards().OpenUI(name, ReadArgList(args));
    session.Settle();
    LetAppear(session, name);
    return {};
}

Lines Close(Session& session, Arguments& args) {
    Boards().CloseUI(ReadBoard(session, args));
    session.Settle();
    return {};
}

Lines Call(Session& session, Arguments& args) {
    const std::string name = ReadBoard(session, args);
    const std::string method = args.Word();
    Boards().CallUIMethod(name, method, ReadArgList(args));
    session.Settle();
    return {};
}

Lines Spawn(Session& session, Arguments& args) {
    session.Game();
    const std::string path = args.Word();
    const Ref<Node> original = Templates::Load(path);
    if (!original) throw CommandError(fmt::format("there is no template {}", path));
    // Without a second word the copy goes under the UI root. A parent that is named must exist, or
    // RequireNode() fails the command.
    const Ref<Node> node =
        Node::Instantiate(original, args.Empty() ? Boards().Root()->GetNode() : RequireNode(args.Word()));
    session.Settle();
    return {node->Name()};
}

// Looks at the topmost board every half second and clears whatever covers the goal, until the goal
// itself is on top and takes input. It gives up after twice the usual long wait, counted in looks
// rather than in real time.
Lines Reach(Session& session, Arguments& args) {
    constexpr float kLookEvery = 0.5f;
    constexpr float kPatience = 5;
    const std::string goal = ReadBoard(session, args);
    Lines dismissed;
    std::string previous;
    float stuckFor = 0;
    for (float waited = 0; waited < 2 * Session::kLongWait; waited += kLookEvery) {
        // Sheets are closed at every look, before the boards are judged, and are not listed in the
        // result.
        Overlay::Inst().Close(false);
        const std::string top = TopBoard();
        // exchange() returns the board of the look before while storing the present one. A board
        // first seen gets 0, then 0.5, 1 and so on; a change of board starts again from 0.
        stuckFor = top == std::exchange(previous, top) ? stuckFor + kLookEvery : 0;
        // A board gets one look's time to pop in, and the goal to be covered by the next pop-up in line.
        if (stuckFor > 0 && !top.empty() && Boards().IsUIInputEnabled()) {
            if (top == goal) return dismissed;
            // The close button is preferred, as a player would use it, and is tapped again at each
            // look while the board stays on top.
            if (const Ref<Node> button = FindCloseButton(Boards().GetUI(top)->Owner())) {
                TapAt(session, *TouchPoint(*button));
            } else if (stuckFor >= kPatience && Boards().IsOpen(goal)) {
                // The last resort for a board with no close button: only after it has been on top
                // for 5 seconds, and only if the goal is already open, is it closed directly.
                Boards().CloseUI(top);
            }
        }
        session.RunFor(kLookEvery);
        // Checked after the run, since a board takes time to close. Any board that was on top and
        // is now gone is listed, even one that closed by itself.
        if (!top.empty() && !Boards().IsOpen(top)) dismissed.push_back(top);
    }
    GiveUpOn(goal);
}

Lines AutoTest(Session& /*session*/, Arguments& args) {
    // OneOf() rejects all but the two words, so a misspelt "on" is an error and does not switch
    // the setting off.
    QZVAutoTestModel::Inst().setTestEnable(args.OneOf({"on", "off"}) == "on");
    return {};
}

// The first word of each usage is the name scripts call, so changing it renames the command.
const CommandGroup kBoardCommands{
    {"boards", "the open boards, bottom to top", List},
    {"top", "the topmost board, the toast aside", Top},
    {"await BOARD", "runs on until it is open and input is on", Await},
    {"gone BOARD", "runs on until it is closed", Gone},
    {"reach BOARD", "dismisses sheets and pop-ups until it is on top, and lists those boards", Reach},
    {"open BOARD [ARG ...]", "opens it directly", Open},
    {"close BOARD", "closes it directly", Close},
    {"call BOARD METHOD [ARG ...]", "calls one of its methods by name", Call},
    {"spawn TEMPLATE [NODE]", "puts a copy of a template under a node or the UI root, and prints its name", Spawn},
    {"autotest on|off", "keeps challenges, sign-in and card rewards out of levels", AutoTest},
};

}  // namespace
}  // namespace lune::play
