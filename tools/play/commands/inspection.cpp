// Looking at the screen and the save.

#include <filesystem>
#include <set>

#include "core/storage/def_sync_data.h"
#include "core/storage/sqlite_data.h"
#include "engine/app/application.h"
#include "engine/base/text.h"
#include "engine/widgets/frame_builder.h"
#include "engine/widgets/label.h"
#include "platform/window/gl_window.h"
#include "play/nodes.h"
#include "play/session.h"

namespace lune::play {
namespace {

// Line breaks in the value are written as a backslash and n, so the answer stays one line. A key
// that is missing gives <absent>, which tells it from a stored empty value.
Lines Get(Session& /*session*/, Arguments& args) {
    const std::string* value = Store().Find(args.Word());
    return {value != nullptr ? ReplaceAll(*value, "\n", "\\n") : "<absent>"};
}

// Reads the SQLite data itself rather than Store(), and leaves line breaks in values as they are.
// Sorting makes two dumps comparable line by line.
Lines Dump(Session& /*session*/, Arguments& /*args*/) {
    KeyValueMap saved;
    QZVSqliteData::shared().fetchAllKey(saved);
    Lines lines;
    for (const auto& [key, value] : saved) lines.push_back(fmt::format("{} {}", key, value));
    std::ranges::sort(lines);
    return lines;
}

Lines Set(Session& /*session*/, Arguments& args) {
    const std::string key = args.Word();
    // The value is all that is left, so it may hold blanks without quotes, and may be empty.
    Store().setStrDataByKey(key, args.Rest());
    return {};
}

Lines Text(Session& /*session*/, Arguments& args) {
    const std::string path = args.Rest();
    const Ref<Node> node = RequireNode(path);
    // The node's own caption comes first; only when it has none is a label beneath it used, as
    // with a button whose text is a child.
    if (const std::optional<std::string> caption = CaptionOf(*node)) return {*caption};
    if (const Ref<Label> label = node->GetInChildren<Label>()) return {*CaptionOf(label->Owner())};
    throw CommandError(fmt::format("{} has no text or picture", path));
}

Lines Visible(Session& /*session*/, Arguments& args) {
    // A node that does not exist is a plain "no" here, where `text` or `where` would fail. That
    // lets scripts ask about boards that have not been opened yet.
    const Ref<Node> node = FindNode(args.Rest());
    return {node && IsVisible(*node) ? "yes" : "no"};
}

Lines Position(Session& session, Arguments& args) {
    session.Game();
    const Vec2 point = ToUiUnits(ScreenPointOf(*RequireNode(args.Rest())));
    // Rounded to whole units, so that tiny differences in layout do not show up in a comparison.
    return {fmt::format("{} {}", std::lround(point.x), std::lround(point.y))};
}

Lines Gap(Session& session, Arguments& args) {
    session.Game();
    const Rect upper = UiRectOf(*RequireNode(args.Word()));
    const Rect lower = UiRectOf(*RequireNode(args.Word()));
    // Y grows upwards: if the first node's lowest edge is at 300 and the second's highest at 260,
    // the gap is 40; with the first at 250 it is -10. Swapping the two nodes therefore changes the
    // answer.
    return {std::to_string(std::lround(upper.min.y - lower.max.y))};
}

/// Calls `visit` with each visible node from `node` down, and the path that names it in a script, quoted when it holds
/// a blank. Below a hidden node nothing is visited.
template <class Visit>
void ForEachVisible(const Node& node, const std::string& path, const Visit& visit) {
    if (!IsVisible(node)) return;
    // Quotes are added only for the visitor. The recursion passes the bare path on, or quotes
    // would pile up inside the longer paths.
    visit(node, path.find(' ') == std::string::npos ? path : '"' + path + '"');
    // A parent is visited before its children, and each child's path is its parent's plus one
    // step.
    for (const auto& child : node.ChildView()) ForEachVisible(*child, path + '/' + StepName(*child), visit);
}

Lines Tree(Session& /*session*/, Arguments& args) {
    const std::string path = args.Rest();
    Lines lines;
    // The line starts as the quoted path and grows by " tap" and the caption, either of which may
    // be absent. The paths begin with the one given, so they can be used in other commands as
    // printed.
    ForEachVisible(*RequireNode(path), path, [&](const Node& node, std::string line) {
        if (TakesTouches(node)) line += " tap";
        if (const std::string caption = CaptionOf(node).value_or(""); !caption.empty()) line += ' ' + caption;
        lines.push_back(std::move(line));
    });
    return lines;
}

Lines Pictures(Session& session, Arguments& args) {
    session.Game();
    const std::string path = args.Word();
    std::set<std::string> names;
    while (!args.Empty()) names.insert(args.Word());
    // An empty list would match nothing and look like a true answer of no pictures.
    if (names.empty()) throw CommandError("name at least one picture");
    Lines lines;
    ForEachVisible(*RequireNode(path), path, [&](const Node& node, const std::string& shown) {
        const std::optional<std::string> caption = CaptionOf(node);
        // The whole caption must equal one of the names; part of a name does not match. Naming a
        // picture twice makes no difference, as the names are a set.
        if (!caption || !names.contains(*caption)) return;
        const Vec2 middle = ToUiUnits(ScreenPointOf(node));
        lines.push_back(fmt::format("{} {} {} {}", shown, *caption, std::lround(middle.x), std::lround(middle.y)));
    });
    return lines;
}

Lines Shot(Session& session, Arguments& args) {
    constexpr int kMaxHeight = 8192;
    session.Game();
    // Made absolute so that a bare file name also has a parent folder, which is created below if
    // need be.
    const std::filesystem::path file = std::filesystem::absolute(args.Word());
    const int height = args.Empty() ? Screen::Height() : args.Integer();
    // Both ends are allowed. The test stands before the folder is made, so a bad height leaves
    // nothing on disk.
    if (height < 1 || height > kMaxHeight) throw CommandError(fmt::format("the height must be 1 to {}", kMaxHeight));
    std::filesystem::create_directories(file.parent_path());
    session.Canvas().Capture(height).SavePng(file);
    return {};
}

// Built from other commands through Dispatch(), so it waits, checks and saves by their rules and
// fails with their messages. The entrance gets 1.5 seconds unless the script says otherwise.
Lines Portrait(Session& session, Arguments& args) {
    constexpr float kEntranceSeconds = 1.5f;
    const std::string board = args.Word();
    const float seconds = args.Empty() ? kEntranceSeconds : args.Number();
    session.Dispatch("await " + board);
    session.RunFor(seconds);
    // The board may have closed or been hidden during the wait, and the picture would then show
    // something else. As a side effect, `last` afterwards gives the "yes" of this check.
    session.Dispatch(fmt::format("expect visible {} = yes", board));
    return session.Dispatch(fmt::format("shot {}.png", board));
}

Lines Draw(Session& session, Arguments& /*args*/) {
    session.Game();
    // The built frame is thrown away; the command is there for the work of building it.
    FrameBuilder().Build(Screen::Width(), Screen::Height());
    return {};
}

const CommandGroup kInspectionCommands{
    {"get KEY", "the stored value, or <absent>", Get},
    {"dump", "each key in the save file, with its value", Dump},
    {"set KEY VALUE", "stores a value; before start, to begin from a given save", Set},
    {"text NODE", "its label's text or its picture's name", Text},
    {"visible NODE", "yes or no", Visible},
    {"where NODE", "its middle on the screen, in UI units", Position},
    {"gap NODE NODE",
     "how far all that the first draws lies above all that the second draws, in UI units; below 0 "
     "when they overlap",
     Gap},
    {"tree NODE", "each visible node from there down: its path, tap if it takes touches, its text or picture", Tree},
    {"pictures NODE PICTURE...",
     "each visible node from there down that shows one of those pictures: its path, its picture, and its middle on "
     "the screen in UI units",
     Pictures},
    {"draw", "builds the frame as for a picture, without painting it", Draw},
    {"shot FILE.png [HEIGHT]", "saves the screen, at that height in pixels", Shot},
    {"portrait BOARD [SECONDS]", "awaits it, lets it make its entrance, and saves the screen as BOARD.png", Portrait},
};

}  // namespace
}  // namespace lune::play
