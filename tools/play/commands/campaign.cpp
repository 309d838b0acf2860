// Playing through the levels.

#include "play/campaigner.h"
#include "play/session.h"

namespace lune::play {
namespace {

// The level is read first, so a bad number fails before any play begins. The answer is one line
// holding the lowest balance the player kept track of.
Lines PlayCampaign(Session& session, Arguments& args) {
    const int lastLevel = args.Integer();
    session.Game();
    Campaigner player(session);
    player.PlayThrough(lastLevel);
    return {std::to_string(player.LowestBalance())};
}

const CommandGroup kCampaignCommands{
    {"campaign LEVEL", "plays every level up to that one, by touch alone; prints the lowest balance", PlayCampaign},
};

}  // namespace
}  // namespace lune::play
