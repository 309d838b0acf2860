// Playing at random.

#include "engine/base/text.h"
#include "play/command.h"
#include "play/monkey.h"
#include "play/session.h"

namespace lune::play {
namespace {

Lines RunMonkey(Session& session, Arguments& args) {
    const int acts = args.Integer();
    const bool aloud = args.Accept("aloud");
    session.Game();
    // The monkey gets the session's seed, so its choices can be had again by starting with the
    // same one.
    Monkey monkey(session, session.Options().seed, aloud);
    for (int act = 1; act <= acts; ++act) {
        try {
            monkey.Act();
        } catch (const CommandError& error) {
            // The history goes out before the error is rethrown. Its last entry is the command
            // that failed, because Monkey::Do records each one before running it.
            fmt::print("# In place of \"monkey\", these acts replay the failure:\n{}\n", Join(monkey.History(), "\n"));
            throw CommandError(
                fmt::format("act {}, with the boards {}: {}", act, session.Query("boards"), error.what()));
        }
    }
    const std::set<std::string>& seen = monkey.BoardsSeen();
    // The names come from a set, so each board is listed once, in alphabetical order.
    return {fmt::format("{} acts on: {}", acts, Join(Lines(seen.begin(), seen.end()), " "))};
}

Lines Try(Session& session, Arguments& args) {
    try {
        return session.Dispatch(args.Rest());
    } catch (const CommandError& error) {
        // The complaint becomes the command's result, and so the script goes on. Exceptions of
        // other kinds still pass through.
        return {error.what()};
    }
}

const CommandGroup kRandomPlayCommands{
    {"monkey N [aloud]", "plays N random acts; a failure prints the commands that replay it", RunMonkey},
    {"try COMMAND", "goes on even if it cannot be carried out; an error in the log still fails", Try},
};

}  // namespace
}  // namespace lune::play
