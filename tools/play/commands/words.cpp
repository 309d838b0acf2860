// Playing a word level with the finger.

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/text.h"
#include "levels/catalogue/answer_data.h"
#include "levels/logic/level_base.h"
#include "levels/logic/shuffles.h"
#include "levels/screen/ui_level.h"
#include "platform/host/host.h"
#include "play/gestures.h"
#include "play/nodes.h"
#include "play/session.h"
#include "ui/framework/ui_manager.h"

namespace lune::play {
namespace {

// The time for one hop between neighbouring stops, so a longer word takes longer to trace.
constexpr float kSecondsFromTileToTile = 0.08f;

// Null when no level board is open; callers also allow for a board whose logic is not there yet.
Ref<QZVLevelBase> LevelInPlay() {
    return Boards().IsOpen<QZVUILevel>() ? Boards().GetUI<QZVUILevel>()->Logic() : nullptr;
}

Ref<QZVLevelBase> AwaitTiles(Session& session) {
    session.Game();
    const auto isReady = [] {
        const Ref<QZVLevelBase> level = LevelInPlay();
        // The first tile stands for all of them: once a touch would reach it, the dish is taken to
        // be ready.
        return level && level->CanStartTrace() && TouchPoint(*level->DishTiles().front());
    };
    session.RunUntil(isReady, "the tiles to take touches");
    // Fetched again, since the level seen by the check is local to it.
    return LevelInPlay();
}

void TraceWord(Session& session, const std::string& word) {
    if (word.empty()) throw CommandError("there is nothing to trace");
    const Ref<QZVLevelBase> level = AwaitTiles(session);
    std::vector<Vec2> stops;
    // Gives one tile index for each letter, negative where no tile is left for it. All the stops
    // are worked out before the press, so a word that cannot be spelt fails with the finger still
    // up.
    for (const int tile : MatchLetters(word, level->DishLetters())) {
        if (tile < 0) throw CommandError(fmt::format("the tiles {} do not spell {}", level->DishLetters(), word));
        stops.push_back(ScreenPointOf(*At(level->DishTiles(), tile)));
    }

    session.Game().Press(stops.front());
    session.Settle();
    for (std::size_t i = 1; i < stops.size(); ++i) Glide(session, stops[i - 1], stops[i], kSecondsFromTileToTile);
    // Read while the finger is down and the trace still stands, but compared only after the
    // release, so that a mismatch does not leave the finger on the screen.
    const std::string traced = level->GetPlayerAnswer();
    session.pointer = stops.back();
    session.Game().Release(session.pointer);
    session.Settle();
    if (traced != word) throw CommandError(fmt::format("the finger spelt '{}' instead", traced));
}

Lines Trace(Session& session, Arguments& args) {
    // Upper case, because the word is compared exactly with the spelling that the level reports.
    TraceWord(session, ToUpper(args.Word()));
    return {};
}

Lines Solve(Session& session, Arguments& /*args*/) {
    const Ref<QZVLevelBase> level = AwaitTiles(session);
    // Looks at the level's present answers on each call, so it can be asked both before and after
    // a trace.
    const auto isFound = [&](const std::string& word) { return std::ranges::count(level->PlayerAnswers(), word) > 0; };
    // A copy, so the loop does not depend on the level's own list staying unchanged while words
    // are being accepted.
    const std::vector<std::string> answers = level->Level().AnswerList;
    for (const std::string& answer : answers) {
        // Answers found earlier are skipped, which also lets "solve" finish a level that is partly
        // done. The same question after the trace tells whether the game took the word, as a clean
        // trace alone does not prove it.
        if (!isFound(answer)) TraceWord(session, answer);
        if (!isFound(answer)) throw CommandError(fmt::format("{} was not accepted", answer));
    }
    return {};
}

Lines Found(Session& session, Arguments& /*args*/) {
    session.Game();
    // Does not wait for a level as "trace" does, but fails at once.
    if (!LevelInPlay()) throw CommandError("no level is open");
    return {Join(LevelInPlay()->PlayerAnswers(), " ")};
}

const CommandGroup kWordCommands{
    {"trace WORD", "traces it over the tiles, once they take touches", Trace},
    {"solve", "traces every answer that is still missing", Solve},
    {"found", "the answers found in the open level, in order", Found},
};

}  // namespace
}  // namespace lune::play
