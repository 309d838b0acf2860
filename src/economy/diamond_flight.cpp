/*
 * Starts reward flights to the diamond counter of the level board, which has to be present at that
 * moment.
 */
#include "economy/diamond_flight.h"

#include <utility>

#include "levels/screen/ui_level.h"
#include "ui/framework/ui_manager.h"
#include "ui/widgets/comm_animation.h"

namespace lune {
namespace {

Vec3 LevelCounterPosition() {
    return Boards().GetUI<QZVUILevel>()->GetDiamondPosition();
}

}  // namespace

void DiamondFlight::ToLevelCounter(const Ref<Node>& icon, Callback landed) const {
    QZVCommAnimation::CollectEffect(icon, icon->Position(), LevelCounterPosition(), seconds, bend, std::move(landed));
}

Task DiamondFlight::CoToLevelCounter(const Ref<Node>& icon, Vec3 from) const {
    // No coroutine itself, so the counter's position is read at the call, not when the task is
    // awaited.
    return QZVCommAnimation::CollectEffect2(icon, from, LevelCounterPosition(), seconds, bend);
}

}  // namespace lune
