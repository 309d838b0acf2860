/*
 * Sets a node's local position to its own screen point less that of the nearest anchor above it,
 * so that nested anchors do not add up.
 */
#include "engine/widgets/anchor.h"

#include "engine/reflect/class_info.h"
#include "engine/widgets/ui_root.h"

namespace lune {

REGISTER_CLASS(Anchor) {
    type.Enum("side", &Self::mSide, "BottomLeft Left TopLeft Top TopRight Right BottomRight Bottom Center");
    type.Field("offset", &Self::mOffset);
}

void Anchor::Reposition() {
    const Node* parent = Owner().ParentNode();
    // The search starts at the parent, so the anchor cannot find itself.
    const Ref<Anchor> outer = parent ? parent->GetInParents<Anchor>() : Ref<Anchor>();
    Owner().SetLocalPosition({ScreenPoint() - (outer ? outer->ScreenPoint() : Vec2(0)), 0});
}

Vec2 Anchor::ScreenPoint() const {
    // In the order of Side, which indexes it.
    static const Vec2 kDirections[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {0, 0}};
    Vec2 area = UIRoot::ScreenSizeAt(Owner());
    if (const Ref<UIRoot> root = Owner().GetInParents<UIRoot>()) {
        // With a manual height of 1000, a screen area 1400 high counts as 1000, so Top lies at 500
        // rather than 700.
        area.y = std::min(area.y, static_cast<float>(root->ManualHeight()));
    }
    return At(kDirections, mSide) * area / 2.0f + mOffset;
}

}  // namespace lune
