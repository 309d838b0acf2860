#include "economy/vip/vip_badge.h"

#include <string>

#include "core/player_data.h"
#include "economy/vip/vip_model.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/label.h"

namespace lune {

void ShowVipStanding(Label& number, ProgressBar& bar) {
    const QZVPlayerData& wallet = QZVPlayerData::Inst();
    bar.SetValue(QZVVipModel::Inst().GetVipProgress(wallet.mVipLevel, wallet.mVipCoin));
    number.SetText(wallet.mVipLevel == 0 ? "!" : std::to_string(wallet.mVipLevel));
}

void SettleVipBadge(const Ref<Node>& number, Vec3 restingPlace, const Ref<Node>& disc) {
    for (const Ref<Node>& node : {number, disc}) {
        Tween::StopAll(node);
        node->SetLocalScale(1);
    }
    number->SetLocalPosition(restingPlace);
}

}  // namespace lune
