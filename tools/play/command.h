#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lune::play {

class Session;

using Lines = std::vector<std::string>;

/// Why a command could not be carried out.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words after a command's name, read from left to right. Double quotes keep blanks inside a word.
/// A word that is missing, or is not what was asked for, is a CommandError.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool Empty() const { return mRest.empty(); }
    /// Whether the next word stands in quotes.
    bool IsQuoted() const { return mRest.starts_with('"'); }
    std::string Word();
    int Integer();
    float Number();
    /// All that is left, as it stands, less a pair of quotes around the whole. It may be empty.
    std::string Rest();
    /// Reads a word that must be one of `choices`.
    std::string OneOf(std::initializer_list<std::string_view> choices);
    /// Reads the next word only if it is `word`.
    bool Accept(std::string_view word);

private:
    std::string_view mRest;
};

/// One command of the driver. It returns its result lines and reports failure by throwing.
struct Command {
    /// The name, then the arguments, such as "drag NODE DX DY SECONDS".
    std::string_view usage;
    std::string_view summary;
    Lines (*run)(Session& session, Arguments& args);
};

/// Adds commands to the table. Each file in commands/ defines one such object at namespace scope.
class CommandGroup {
public:
    CommandGroup(std::initializer_list<Command> commands);
};

/// Every command, by name.
const std::map<std::string_view, Command>& CommandTable();

}  // namespace lune::play
