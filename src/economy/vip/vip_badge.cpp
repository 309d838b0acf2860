/*
 * Draws the tier number and bar that several boards share, and puts the number and its disc back
 * to rest after a bounce.
 */
#include "economy/vip/vip_badge.h"

#include <string>

#include "core/player_data.h"
#include "economy/vip/vip_model.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/widgets/controls/layout.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/label.h"

namespace lune {

void ShowVipStanding(Label& number, ProgressBar& bar) {
    const QZVPlayerData& wallet = QZVPlayerData::Inst();
    ShowVipBar(bar, wallet.mVipCoin);
    bar.SetValue(QZVVipModel::Inst().GetVipProgress(wallet.mVipLevel, wallet.mVipCoin));
    number.SetText(wallet.mVipLevel == 0 ? "!" : std::to_string(wallet.mVipLevel));
}

void ShowVipBar(ProgressBar& bar, int vipCoin) {
    Node& node = bar.Owner();
    const bool hasProgress = vipCoin > 0;
    // An unchanged state ends here, which saves laying out the line again.
    if (node.IsActiveSelf() == hasProgress) return;
    node.SetActive(hasProgress);
    // What shares a line with the bar closes up when it goes.
    if (const Ref<Layout> line = node.Parent()->Get<Layout>()) line->Reposition();
}

void SettleVipBadge(const Ref<Node>& number, Vec3 restingPlace, const Ref<Node>& disc) {
    for (const Ref<Node>& node : {number, disc}) {
        // The tweens stop before the scale is set, or a running one would overwrite it.
        Tween::StopAll(node);
        node->SetLocalScale(1);
    }
    // Only the number's position is restored; the disc's is left as it is.
    number->SetLocalPosition(restingPlace);
}

}  // namespace lune
