/*
 * Splits the text after a command's name into arguments and keeps the table in which commands are
 * looked up by name. An Arguments object holds only a view of the text it was given, so that text
 * must outlive it; what it hands out are copies. Each read cuts its word off the front, so the
 * order of calls is the order of the script. CommandGroup objects fill the table while static
 * objects are being set up, and CommandTable() shows it read-only.
 */
#include "play/command.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/base/text.h"

namespace lune::play {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// Turns the parser's empty result into a CommandError that quotes the word, so Integer() and
// Number() differ only in parser and wording.
template <class T>
T Require(const std::string& word, std::optional<T> (*parse)(std::string_view), std::string_view kind) {
    const std::optional<T> value = parse(word);
    if (!value) throw CommandError(fmt::format("\"{}\" is not {}", word, kind));
    return *value;
}

std::map<std::string_view, Command>& Table() {
    // A static inside the function is built on first use, so a group in another source file can
    // register whatever the order of static initialization.
    static std::map<std::string_view, Command> table;
    return table;
}

}  // namespace

Arguments::Arguments(std::string_view text) : mRest(Trim(text)) {}

std::string Arguments::Word() {
    if (Empty()) {
        throw CommandError("an argument is missing");
    }
    const bool quoted = IsQuoted();
    // Without a blank the word runs to the end of the text, so only a quoted word can leave `end`
    // at npos.
    const std::size_t end = quoted ? mRest.find('"', 1) : std::min(mRest.find_first_of(kBlanks), mRest.size());
    if (end == std::string_view::npos) {
        throw CommandError("a closing quote is missing");
    }
    std::string word(quoted ? mRest.substr(1, end - 1) : mRest.substr(0, end));
    // For `"a b" c`, `end` is 4: the word is `a b`, and `c` is left after the closing quote is
    // skipped and the blank trimmed.
    mRest = Trim(mRest.substr(quoted ? end + 1 : end));
    return word;
}

int Arguments::Integer() {
    return Require(Word(), TryParseInt, "a whole number");
}

float Arguments::Number() {
    return Require(Word(), TryParseFloat, "a number");
}

std::string Arguments::Rest() {
    const std::string_view rest = std::exchange(mRest, {});
    // The second quote must be the last character, so `"a b"` loses its quotes while `"a" "b"`
    // keeps all four.
    const bool quoted = rest.starts_with('"') && rest.find('"', 1) == rest.size() - 1;
    return std::string(quoted ? rest.substr(1, rest.size() - 2) : rest);
}

std::string Arguments::OneOf(std::initializer_list<std::string_view> choices) {
    std::string word = Word();
    if (std::ranges::find(choices, word) == choices.end()) {
        throw CommandError(fmt::format("expected {}, not \"{}\"", fmt::join(choices, " or "), word));
    }
    return word;
}

bool Arguments::Accept(std::string_view word) {
    // Reads on a copy, so a word that does not match stays unread for the next call.
    Arguments ahead = *this;
    if (Empty() || ahead.Word() != word) {
        return false;
    }
    *this = ahead;
    return true;
}

CommandGroup::CommandGroup(std::initializer_list<Command> commands) {
    for (const Command& command : commands) {
        // The key is a view into `usage`, so usage strings must live as long as the table. A usage
        // with no blank, such as "top", is its own name.
        const std::string_view name = command.usage.substr(0, command.usage.find(' '));
        if (!Table().emplace(name, command).second) {
            throw std::logic_error(fmt::format("Two commands are named \"{}\"", name));
        }
    }
}

const std::map<std::string_view, Command>& CommandTable() {
    return Table();
}

}  // namespace lune::play
