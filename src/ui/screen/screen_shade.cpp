/*
 * Keeps a list of the enabled shades: enabling one appends it and disabling one removes it, which
 * keeps the order.
 */
#include "ui/screen/screen_shade.h"

#include <algorithm>
#include <vector>

#include "engine/reflect/class_info.h"
#include "engine/render/visual.h"
#include "engine/scene/node.h"

namespace lune {
namespace {

std::vector<QZVScreenShade*>& List() {
    static std::vector<QZVScreenShade*> shades;
    return shades;
}

}  // namespace

REGISTER_CLASS(QZVScreenShade) {}

std::span<QZVScreenShade* const> QZVScreenShade::Showing() {
    // A view of the live list: do not hold it while shades are enabled or disabled.
    return List();
}

Color QZVScreenShade::Shade() const {
    const Ref<Visual> visual = Owner().Get<Visual>();
    Color color = visual ? visual->GetColor() : Color{0, 0, 0, 0};
    // Without a visual the shade is fully transparent.
    color.a = visual ? Visual::TreeAlpha(Owner()) : 0;
    return color;
}

void QZVScreenShade::OnEnable() {
    List().push_back(this);
}

void QZVScreenShade::OnDisable() {
    std::erase(List(), this);
}

}  // namespace lune
