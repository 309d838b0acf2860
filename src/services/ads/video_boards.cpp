/*
 * Holds the announcement back until the icon has landed, so that the counter does not run ahead of
 * the flight. Without an open level screen there is no flight and the announcement follows at
 * once.
 */
#include "services/ads/video_boards.h"

#include "core/player_data.h"
#include "levels/screen/ui_level.h"
#include "ui/framework/ui_manager.h"
#include "ui/widgets/comm_animation.h"

namespace lune {

Task CoFlyRewardToLevel(Ref<Node> icon, int diamonds) {
    constexpr float kFlightSeconds = 0.5f;
    if (Boards().IsOpen<QZVUILevel>()) {
        const Vec3 counter = Boards().GetUI<QZVUILevel>()->GetDiamondPosition();
        const Vec3 bend{100, -100, 0};
        co_await QZVCommAnimation::CollectEffect2(icon, icon->Position(), counter, kFlightSeconds, bend);
    }
    QZVPlayerData::Inst().AnnounceCredit(diamonds);
}

}  // namespace lune
