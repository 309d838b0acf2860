// The finger and the keys.

#include "engine/input/input.h"
#include "platform/host/host.h"
#include "play/gestures.h"
#include "play/nodes.h"
#include "play/session.h"

namespace lune::play {
namespace {

Vec2 ReadPoint(Arguments& args) {
    // x is taken off the arguments first, and y follows it.
    const float x = args.Number();
    return {x, args.Number()};
}

// The finger rests for one frame before it moves, so the game sees the press and the first move in
// separate frames. The release comes at the very point where Glide ends.
void DragBetween(Session& session, Vec2 from, Vec2 to, float seconds) {
    session.Game().Press(from);
    session.Step();
    Glide(session, from, to, seconds);
    session.Game().Release(to);
    session.Settle();
}

Lines Tap(Session& session, Arguments& args) {
    // The whole rest of the line is the path, so it may hold spaces; the drag commands take theirs
    // as a single word.
    TapAt(session, AwaitTouchPoint(session, args.Rest()));
    return {};
}

Lines Drag(Session& session, Arguments& args) {
    const std::string path = args.Word();
    const Vec2 way = ReadPoint(args);
    const float seconds = args.Number();
    session.Game();
    // A list is dragged by whatever lies in it, so the node itself need not take the touch.
    const Ref<Node> node = FindNode(path);
    // False also for a missing or hidden node, which then goes through AwaitTouchPoint and is
    // given time to appear.
    const bool hasNoCollider = node && IsVisible(*node) && !TakesTouches(*node);
    const Vec2 from = hasNoCollider ? ScreenPointOf(*node) : AwaitTouchPoint(session, path);
    // The way is in UI units but the pointer works in screen pixels, so the sum is made in UI
    // units and turned back. From (10, 20), a way of (0, -300) ends at (10, -280).
    DragBetween(session, from, FromUiUnits(ToUiUnits(from) + way), seconds);
    return {};
}

Lines DragTo(Session& session, Arguments& args) {
    const Vec2 from = AwaitTouchPoint(session, args.Word());
    // Looked up only after the wait for the first node. The target need not take touches, since
    // the finger is merely lifted over it.
    const Vec2 to = ScreenPointOf(*RequireNode(args.Word()));
    DragBetween(session, from, to, args.Number());
    return {};
}

// "press" and "move" differ only in the Host method that they call, so that method is a template
// parameter. The place is kept in session.pointer, where a later "release" finds it.
template <void (Host::*Report)(Vec2)>
Lines PointAt(Session& session, Arguments& args) {
    Host& game = session.Game();
    session.pointer = FromUiUnits(ReadPoint(args));
    (game.*Report)(session.pointer);
    session.Settle();
    return {};
}

Lines Release(Session& session, Arguments& /*args*/) {
    // Lifts the finger where the last command to set session.pointer left it, so "press", some
    // "move" and "release" make up one drag.
    session.Game().Release(session.pointer);
    session.Settle();
    return {};
}

Lines Wheel(Session& session, Arguments& args) {
    // Scroll is given no position, so the pointer must lie over the node beforehand.
    session.Game().Move(ScreenPointOf(*RequireNode(args.Word())));
    session.Game().Scroll(args.Number());
    session.Settle();
    return {};
}

Lines Type(Session& session, Arguments& args) {
    session.Game().Type(args.Rest());
    session.Settle();
    return {};
}

Lines Key(Session& session, Arguments& args) {
    session.Game().PressKey(args.OneOf({"enter", "backspace"}) == "enter" ? EditKey::Enter : EditKey::Backspace);
    session.Settle();
    return {};
}

const CommandGroup kPointerCommands{
    {"tap NODE", "taps it, and runs on until the click has been handled", Tap},
    {"drag NODE DX DY SECONDS", "drags from it, in UI units", Drag},
    {"dragto NODE NODE SECONDS", "drags from one node to another", DragTo},
    {"press X Y", "puts the finger down, in UI units from the centre", PointAt<&Host::Press>},
    {"move X Y", "moves the finger", PointAt<&Host::Move>},
    {"release", "lifts the finger", Release},
    {"wheel NODE NOTCHES", "turns the wheel over it; negative scrolls on", Wheel},
    {"type TEXT", "types into the selected input", Type},
    {"key enter|backspace", "presses an editing key", Key},
};

}  // namespace
}  // namespace lune::play
