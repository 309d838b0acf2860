// Expectations, and commands about other commands.

#include <regex>

#include "engine/base/text.h"
#include "play/session.h"

namespace lune::play {
namespace {

// With `multiline`, ^ and $ match at each line of a result joined by newlines. A malformed pattern
// becomes a CommandError, so it is reported like any other failed command.
std::regex Compile(const std::string& pattern) {
    try {
        return std::regex(pattern, std::regex::ECMAScript | std::regex::multiline);
    } catch (const std::regex_error& error) {
        throw CommandError(fmt::format("bad pattern {}: {}", pattern, error.what()));
    }
}

/// A float would not tell two saved moments a minute apart.
std::optional<double> TryParseNumber(std::string_view text) {
    // Whole numbers go through 64 bits into a double, which is exact up to 2^53. Around
    // 1,700,000,000 neighbouring floats lie 128 apart, so two times in seconds could come out
    // equal.
    if (const std::optional<std::int64_t> whole = TryParseLong(text)) return static_cast<double>(*whole);
    return TryParseFloat(text);
}

/// `QUERY OPERATOR TEXT`
class Condition {
public:
    explicit Condition(const std::string& text) {
        // The query matches as little as it can, so the first operator with blanks around it
        // splits the text: `get a = b = c` asks `get a` and wants `b = c`. The text may be
        // missing, which stands for an empty result.
        static const std::regex kShape(R"(^(.+?)\s+(=|!=|~|!~|<|<=|>|>=)(?:\s+(.*))?$)");
        std::smatch parts;
        if (!std::regex_match(text, parts, kShape)) throw CommandError("expected QUERY = TEXT or QUERY ~ REGEX");
        mQuery = parts[1];
        mOperator = parts[2];
        // Rest() takes off quotes around the whole text, so a wanted value can begin or end with
        // blanks.
        mWanted = Arguments(parts[3].str()).Rest();
        // Compiled once, up front, so a bad pattern fails before the query is first run.
        if (mOperator.ends_with('~')) mPattern = Compile(mWanted);
    }

    // Runs the query anew on each call and leaves its lines in session.lastResult, where Fail()
    // and the `last` command pick them up.
    bool Holds(Session& session) const {
        session.lastResult = session.Dispatch(mQuery);
        const std::string result = Join(session.lastResult, "\n");
        // Comparing with the operator turns the answer round for !~: a match gives true == false,
        // so the condition does not hold.
        if (mOperator.ends_with('~')) return std::regex_search(result, mPattern) == (mOperator == "~");
        // Equality is of text, so 1 and 1.0 differ; only the four ordering operators read numbers.
        if (mOperator == "=" || mOperator == "!=") return (result == mWanted) == (mOperator == "=");
        const std::optional<double> wanted = TryParseNumber(mWanted);
        if (!wanted) throw CommandError(fmt::format("\"{}\" is not a number", mWanted));
        const std::optional<double> number = TryParseNumber(result);
        // A wanted text that is no number is an error in the script, but such a result may still
        // change, so it merely does not hold and `until` can go on waiting.
        if (!number) return false;
        // 3 <= 5 gives true == true and holds; 5 > 5 takes the equal branch and fails, for want of
        // a '=' at the end of the operator.
        return *number == *wanted ? mOperator.ends_with('=') : (*number < *wanted) == mOperator.starts_with('<');
    }

    // Quotes session.lastResult, so Holds() must have run just before, with no other condition in
    // between.
    [[noreturn]] void Fail(const Session& session) const {
        throw CommandError(fmt::format("expected {} {} {}, but it is \"{}\"", mQuery, mOperator, mWanted,
                                       Join(session.lastResult, "\n")));
    }

private:
    std::string mQuery;
    std::string mOperator;
    std::string mWanted;
    std::regex mPattern;
};

Lines Expect(Session& session, Arguments& args) {
    const Condition condition(args.Rest());
    if (!condition.Holds(session)) condition.Fail(session);
    return {};
}

Lines Until(Session& session, Arguments& args) {
    const Condition condition(args.Rest());
    // On a timeout the message shows the result of the last try, not of the first.
    if (!session.TryRunUntil([&] { return condition.Holds(session); }, Session::kLongWait)) condition.Fail(session);
    return {};
}

Lines Last(Session& session, Arguments& /*args*/) {
    return session.lastResult;
}

Lines Steady(Session& session, Arguments& args) {
    const float seconds = args.Number();
    const std::string query = args.Rest();
    const Lines before = session.Dispatch(query);
    // The wait is for a change, so here reaching the condition is the failure and running out of
    // time is the success.
    if (session.TryRunUntil([&] { return session.Dispatch(query) != before; }, seconds)) {
        throw CommandError(fmt::format("{} did not stay \"{}\"", query, Join(before, "\n")));
    }
    return {};
}

Lines Count(Session& session, Arguments& args) {
    // The pattern is a single word and needs quotes if it holds a blank; the query is all that
    // follows. Lines are counted, not matches, so a line that matches twice counts once.
    const std::regex pattern = Compile(args.Word());
    const Lines lines = session.Dispatch(args.Rest());
    return {std::to_string(std::ranges::count_if(lines, [&](auto& line) { return std::regex_search(line, pattern); }))};
}

Lines Fails(Session& session, Arguments& args) {
    const std::string command = args.Rest();
    // Checked beforehand, because a misspelt name would otherwise pass for the failure that was
    // hoped for.
    if (!CommandTable().contains(Arguments(command).Word())) throw CommandError("unknown command: " + command);
    try {
        session.Dispatch(command);
    } catch (const CommandError& error) {
        return {error.what()};
    }
    throw CommandError(fmt::format("\"{}\" did not fail", command));
}

Lines If(Session& session, Arguments& args) {
    // Word() strips the quotes from a path with blanks, yet it arrives whole, since `visible`
    // reads all that is left. A node that does not exist counts as hidden, and the command is then
    // skipped without error.
    const bool visible = session.Dispatch("visible " + args.Word()).front() == "yes";
    const std::string command = args.Rest();
    return visible ? session.Dispatch(command) : Lines();
}

Lines Repeat(Session& session, Arguments& args) {
    const int times = args.Integer();
    const std::string command = args.Rest();
    // The results are dropped, and the first failure ends the loop by its exception. Zero or a
    // negative number runs nothing.
    for (int i = 0; i < times; ++i) session.Dispatch(command);
    return {};
}

Lines Tolerate(Session& session, Arguments& args) {
    // The compiled pattern is held inside the closure, since it must outlast this command and its
    // arguments.
    session.Tolerate(
        [pattern = Compile(args.Rest())](const std::string& text) { return std::regex_search(text, pattern); });
    return {};
}

Lines Errors(Session& session, Arguments& /*args*/) {
    return session.TakeToleratedErrors();
}

Lines Help(Session& /*session*/, Arguments& /*args*/) {
    Lines lines;
    // The table is a sorted map, so the list comes out by name, whatever order the groups
    // registered in.
    for (const auto& [name, command] : CommandTable())
        lines.push_back(fmt::format("{:<30}  {}", command.usage, command.summary));
    return lines;
}

const CommandGroup kCheckCommands{
    {"expect QUERY OP TEXT", "fails unless it holds; OP is = != < <= > >=, or ~ !~ with a pattern", Expect},
    {"until QUERY OP TEXT", "runs on until it holds", Until},
    {"steady SECONDS QUERY", "runs on, and fails if the result changes meanwhile", Steady},
    {"last", "again, the result of the query last expected of", Last},
    {"count REGEX QUERY", "how many of the query's lines match", Count},
    {"fails COMMAND", "fails unless the command does, and prints why that did", Fails},
    {"if NODE COMMAND", "runs the command only when that board or node is visible", If},
    {"repeat N COMMAND", "runs it that many times", Repeat},
    {"tolerate REGEX", "from now on, logged errors that match fail nothing", Tolerate},
    {"errors", "each tolerated error since last asked", Errors},
    {"help", "lists the commands", Help},
};

}  // namespace
}  // namespace lune::play
