/*
 * Stacks boards by panel depth within three layers, each 1000 depths wide. An opening board has
 * its panels raised by the layer's next free depth, and the holder list remembers by how much, so
 * that closing can undo exactly that shift. Closing then slides the boards above down.
 */
#include "ui/framework/ui_depth_allocator.h"

#include <algorithm>

#include "core/tools.h"
#include "engine/widgets/panel.h"
#include "ui/framework/ui.h"

namespace lune {
namespace {

constexpr int kDepthsPerLayer = 1000;

/// Moves all the board's panels, and returns the highest depth among them.
int ShiftPanels(const Ref<QZVUI>& ui, int by) {
    // Starts at 0, so a board without panels reports 0. A shift of 0 only measures.
    int maxDepth = 0;
    QZVUIDepthAllocator::TraversePanel(ui, [&](Panel& panel, const ArgList&) {
        panel.SetDepth(panel.Depth() + by);
        maxDepth = std::max(maxDepth, panel.Depth());
        return true;
    });
    return maxDepth;
}

}  // namespace

QZVUIDepthAllocator::QZVUIDepthAllocator() {
    using enum QZVUIDepthLayerType;
    for (const auto layer : {eUIDepthLayer_Bottom, eUIDepthLayer_Normal, eUIDepthLayer_Top}) {
        const int below = static_cast<int>(layer) * kDepthsPerLayer;
        mDepthAllocDic.emplace(layer, LayerInfo{layer, below + 1, below + kDepthsPerLayer, below + 1, {}});
    }
}

void QZVUIDepthAllocator::AllocDepth(const Ref<QZVUI>& ui, QZVUIDepthLayerType layerType) {
    LayerInfo& layer = mDepthAllocDic.at(layerType);
    const int addDepth = layer.mDepth;
    // With 1001 free, panels at 0 and 2 move to 1001 and 1003, and 1004 is free next.
    layer.mDepth = ShiftPanels(ui, addDepth) + 1;

    const bool fits = layer.mDepth >= layer.mMinDepth && layer.mDepth < layer.mMaxDepth;
    if (!fits) ShiftPanels(ui, -addDepth);
    QZVTools::Assert(fits, "Alloc {0}", ui->mUIName);
    layer.mHolderList.push_back({addDepth, ui});
}

void QZVUIDepthAllocator::Recycle(const Ref<QZVUI>& ui, QZVUIDepthLayerType layerType) {
    LayerInfo& layer = mDepthAllocDic.at(layerType);
    auto& holders = layer.mHolderList;
    const auto closed = std::ranges::find(holders, ui, &UIHolder::mUI);
    if (closed == holders.end()) return;

    ShiftPanels(ui, -closed->mAddDepth);
    int maxDepth = closed == holders.begin() ? layer.mMinDepth : ShiftPanels(std::prev(closed)->mUI, 0);
    // Each base follows from the board below, which must be settled first, so the walk goes
    // upwards. The recorded shift changes too, or a later close would lower the board by the wrong
    // amount.
    for (auto above = holders.erase(closed); above != holders.end(); ++above) {
        const int addDepth = maxDepth + 1;
        maxDepth = ShiftPanels(above->mUI, addDepth - above->mAddDepth);
        above->mAddDepth = addDepth;
    }
    layer.mDepth = maxDepth + 1;
}

void QZVUIDepthAllocator::TraversePanel(const Ref<QZVUI>& ui, const OnTraversePanelCallback& callback,
                                        const ArgList& args) {
    for (const Ref<Panel>& panel : ui->Owner().GetAllInChildren<Panel>()) {
        if (!callback(*panel, args)) return;
    }
}

}  // namespace lune
