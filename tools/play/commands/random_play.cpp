// Playing at random.

#include "engine/base/text.h"
#include "play/command.h"
#include "play/monkey.h"
#include "play/session.h"

namespace lune::play {
namespace {

Lines RunMonkey(Session& session, Arguments& args) {
    const int acts = args.Integer();
    session.Game();
    Monkey monkey(session, session.Options().seed);
    for (int act = 1; act <= acts; ++act) {
        try {
            monkey.Act();
        } catch (const CommandError& error) {
            fmt::print("# In place of \"monkey\", these acts replay the failure:\n{}\n", Join(monkey.History(), "\n"));
            throw CommandError(
                fmt::format("act {}, with the boards {}: {}", act, session.Query("boards"), error.what()));
        }
    }
    return {};
}

Lines Try(Session& session, Arguments& args) {
    try {
        return session.Dispatch(args.Rest());
    } catch (const CommandError& error) {
        return {error.what()};
    }
}

const CommandGroup kRandomPlayCommands{
    {"monkey N", "plays N random acts; on a failure it prints the commands that replay it", RunMonkey},
    {"try COMMAND", "goes on even if it cannot be carried out; an error in the log still fails", Try},
};

}  // namespace
}  // namespace lune::play
