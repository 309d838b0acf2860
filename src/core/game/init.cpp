/*
 * Touches the shared usage statistics, so that they exist before later modules start.
 */
#include "core/game/init.h"

#include "services/stats/stats_data.h"

namespace lune {

Task QZVInit::OnInit() {
    StatsData::shared();
    co_return;
}

}  // namespace lune
