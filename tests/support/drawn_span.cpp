/*
 * Finds where widgets fall in the draw order: it paints them in a marker colour, builds one frame,
 * gives the widgets their own colours back and searches the frame's triangles for the marker.
 */
#include "support/drawn_span.h"

#include <cstdint>

#include "engine/app/application.h"
#include "engine/widgets/frame_builder.h"
#include "engine/widgets/widget.h"

namespace lune {

std::optional<std::pair<std::size_t, std::size_t>> DrawnSpan(const std::vector<Ref<Node>>& nodes) {
    std::vector<std::pair<Ref<Widget>, Color>> kept;
    for (const Ref<Node>& node : nodes) {
        for (const Ref<Widget>& widget : node->GetAllInChildren<Widget>()) {
            kept.emplace_back(widget, widget->GetColor());
            widget->SetColor(Color{1, 0, 1, widget->Alpha()});
        }
    }
    FrameBuilder builder;
    const DrawList& frame = builder.Build(Screen::Width(), Screen::Height());
    for (const auto& [widget, color] : kept) widget->SetColor(color);

    std::optional<std::pair<std::size_t, std::size_t>> span;
    std::size_t triangle = 0;
    for (const DrawCall& call : frame.calls) {
        for (std::uint32_t i = 0; i < call.indexCount; i += 3, ++triangle) {
            const Rgba tint = frame.vertices[frame.indices[call.firstIndex + i]].color;
            // Red is compared with blue and not with 255, so a tint dimmed by alpha, such as 128,
            // 0, 128, still matches. One whose red has sunk to 0 does not count as drawn.
            if (tint.r == 0 || tint.r != tint.b || tint.g != 0) continue;
            span = span ? std::pair(span->first, triangle) : std::pair(triangle, triangle);
        }
    }
    return span;
}

}  // namespace lune
