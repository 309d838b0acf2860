#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/reflect/args.h"
#include "ui/framework/depth_layer_type.h"

namespace lune {

class Panel;
class QZVUI;

/// Gives each open board a block of panel depths at the top of its layer, so that the last one opened draws on top.
class QZVUIDepthAllocator {
public:
    /// Answers whether the walk goes on.
    using OnTraversePanelCallback = std::function<bool(Panel&, const ArgList&)>;

    QZVUIDepthAllocator();

    /// Raises the board's panels from their template depths. A full layer is an error.
    void AllocDepth(const Ref<QZVUI>& ui, QZVUIDepthLayerType layerType);
    /// Lowers them again, and packs the boards above down. Nothing for a board that holds no block.
    void Recycle(const Ref<QZVUI>& ui, QZVUIDepthLayerType layerType);

    /// Visits the board's panels depth first, inactive ones too.
    static void TraversePanel(const Ref<QZVUI>& ui, const OnTraversePanelCallback& callback, const ArgList& args = {});

private:
    struct UIHolder {
        int mAddDepth;
        Ref<QZVUI> mUI;
    };

    struct LayerInfo {
        QZVUIDepthLayerType mDepthLayerType;
        int mMinDepth;
        int mMaxDepth;
        int mDepth;                         ///< The next free depth.
        std::vector<UIHolder> mHolderList;  ///< From the bottom to the top.
    };

    std::map<QZVUIDepthLayerType, LayerInfo> mDepthAllocDic;
};

}  // namespace lune
