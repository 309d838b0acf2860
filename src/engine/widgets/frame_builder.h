#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"

namespace lune {

class Camera;
class Node;
class Panel;
class Visual;

/// Turns the scene into a draw list: panels by depth, their widgets by depth and tree order, and then every draw call
/// by its render queue. It needs no GL, and allocates nothing once it has seen a frame of the same size.
class FrameBuilder {
public:
    /// Builds the frame for a picture of the logical screen that has this size in real pixels. The list stays valid
    /// until the next call.
    const DrawList& Build(int width, int height);

private:
    /// A visual or a camera of an active node. Stops are listed depth first, and each rules those up to its `end`.
    struct Stop {
        Visual* visual = nullptr;
        const Camera* camera = nullptr;
        std::size_t end = 0;
    };

    /// What a stop hands down to those that it rules.
    struct Inherited {
        Affine worldToPixel;
        float alpha = 1;
        PixelRect clip;
        int cameraDepth = 0;
        std::uint32_t panel = 0;
    };

    struct PanelEntry {
        int depth;
        /// Counts the panels in tree order.
        std::uint32_t number;
        Panel* panel;
    };

    /// A visual that may show in this frame.
    struct Item {
        Visual* visual;
        Painter::Placement placement;
        bool isPainted = false;
    };

    /// An item's place in the drawing order, kept apart from the item so that sorting moves little.
    struct Turn {
        std::uint32_t panel;
        int depth;
        std::uint32_t item;

        auto operator<=>(const Turn&) const = default;
    };

    void Survey(const Node& node);
    void Collect(std::size_t begin, std::size_t end, const Inherited& above);
    /// Returns false when all that the stop rules is hidden.
    bool Enter(const Stop& stop, Inherited& inherited);

    /// Returns false when a modifier gave a queue to a renderer that had just been painted in tree order.
    bool Paint();
    void PaintPanel(Painter& painter, Panel& panel, std::span<const Turn> turns);
    /// Paints the items that keep to no panel's order, each at its own queue. Returns as Paint() does.
    bool PaintLoose(Painter& painter);
    static void PaintItem(Painter& painter, Item& item);

    DrawList mList;
    /// The state of the scene for which the stops were listed.
    std::optional<std::uint64_t> mSceneVersion;
    std::vector<Stop> mStops;
    std::vector<PanelEntry> mPanels;
    std::vector<Item> mItems;
    std::vector<Turn> mTurns;
};

}  // namespace lune
