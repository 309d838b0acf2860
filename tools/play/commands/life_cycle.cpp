// Starting, stopping, focus and time.

#include <map>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "platform/host/host.h"
#include "play/session.h"

namespace lune::play {
namespace {

using Sequel = Session::Sequel;

Lines Start(Session& session, Arguments& /*args*/) {
    session.Start();
    return {};
}

Lines Boot(Session& session, Arguments& /*args*/) {
    session.Boot();
    return {};
}

// The two words are read in this order, so `killed` has to come before `stopped`. With `killed`
// the game is not told to quit, which leaves out whatever it would do on the way out. Nothing is
// started here: the command only records in session.sequel what is to follow.
Lines Restart(Session& session, Arguments& args) {
    if (!args.Accept("killed")) session.Quit();
    session.sequel = args.Accept("stopped") ? Sequel::RestartStopped : Sequel::Restart;
    return {};
}

Lines Quit(Session& session, Arguments& /*args*/) {
    session.Quit();
    session.sequel = Sequel::Exit;
    return {};
}

// Unlike Quit(), leaves the game uninformed and only sets the sequel.
Lines Kill(Session& session, Arguments& /*args*/) {
    session.sequel = Sequel::Kill;
    return {};
}

Lines Running(Session& session, Arguments& /*args*/) {
    return {session.IsRunning() ? "yes" : "no"};
}

// Makes a command out of a Host method and fixed arguments, so that each event needs no function
// of its own. Send<&Host::SetFocus, false> calls SetFocus(false) on the running game, and its
// signature fits Command::run.
template <auto Event, auto... Values>
Lines Send(Session& session, Arguments& /*args*/) {
    (session.Game().*Event)(Values...);
    session.Settle();
    return {};
}

Lines Wait(Session& session, Arguments& args) {
    const float seconds = args.Number();
    // Zero is allowed; only a negative time is refused.
    if (seconds < 0) throw CommandError("cannot wait for less than no time");
    session.RunFor(seconds);
    return {};
}

// The last character is the unit and all before it, sign included, the count: -3h is -3 times
// 3600, or -10800 seconds. The text must not be empty. For +5 the unit would be '5', which is not
// in the map, so it is refused.
double ParseShift(std::string_view text) {
    static const std::map<char, double> kSecondsIn{{'s', 1}, {'m', 60}, {'h', 60 * 60}, {'d', 24 * 60 * 60}};
    const std::optional<float> count = TryParseFloat(text.substr(0, text.size() - 1));
    const auto unit = kSecondsIn.find(text.back());
    if (!count || unit == kSecondsIn.end()) throw CommandError(fmt::format("\"{}\" is not a shift like +1d", text));
    return static_cast<double>(*count) * unit->second;
}

Lines Clock(Session& session, Arguments& args) {
    if (args.Empty()) {
        const auto [year, month, day, hour, minute, second] = WallClock::LocalNow();
        // Padded to the same form the command accepts, so a time that was read can be given back
        // to set the clock.
        return {fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second)};
    }
    const std::string text = args.Word();
    // A sign in front decides: a shift is added to the session's present time, and anything else
    // is read as a local date and time.
    const bool isShift = text.starts_with('+') || text.starts_with('-');
    session.SetNow(isShift ? session.Now() + ParseShift(text) : ParseLocalTime(text));
    return {};
}

Lines TimeZone(Session& /*session*/, Arguments& args) {
    WallClock::SetZone(args.Word());
    return {};
}

Lines Seed(Session& /*session*/, Arguments& args) {
    // A negative number wraps round to a large seed, so -1 becomes 2^64 - 1; it is still the same
    // seed each time.
    Random::Seed(static_cast<std::uint64_t>(args.Integer()));
    return {};
}

Lines ChooseScreen(Session& session, Arguments& args) {
    // Refused after the start, so a script has to choose the screen before `start` or `boot`.
    if (session.HasStarted()) throw CommandError("the screen is fixed once the game has started");
    SetScreenSize(args.Word());
    return {};
}

// `focus` and `restore` send the same event under two names; the table forbids equal names, not
// equal functions.
const CommandGroup kLifeCycleCommands{
    {"start", "boots, and runs until the loading board is gone", Start},
    {"boot", "boots, and stays on the loading board", Boot},
    {"restart [killed] [stopped]", "quits, or is killed, and starts afresh on the same data and clock", Restart},
    {"quit", "quits the game and ends the run", Quit},
    {"kill", "ends the process on the spot", Kill},
    {"running", "yes, or no when the game has quit", Running},
    {"back", "presses the back key", Send<&Host::Back>},
    {"blur", "takes the focus away", Send<&Host::SetFocus, false>},
    {"focus", "gives it back", Send<&Host::SetFocus, true>},
    {"minimize", "leaves by the home key", Send<&Host::Minimize>},
    {"restore", "comes back, with the focus", Send<&Host::SetFocus, true>},
    {"wait SECONDS", "runs on", Wait},
    {"clock [+1d|-3h|+5m|+30s|2027-03-02T00:30:00]", "moves the wall clock only, or reads it", Clock},
    {"timezone TZ", "changes the zone, such as EST5EDT; the moment stays", TimeZone},
    {"seed N", "seeds the random source", Seed},
    {"screen WxH", "before start: sets the logical screen", ChooseScreen},
};

}  // namespace
}  // namespace lune::play
