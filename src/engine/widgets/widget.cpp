/*
 * Works out the size and the rectangle of a widget. GivenSize() puts the screen's sides in place
 * of stretched ones, Size() fills sides that are still negative from ContentSize(), and
 * LocalRect() places the result by the pivot. Nothing is cached here, so a new picture or size
 * counts from the next call.
 */
#include "engine/widgets/widget.h"

#include "engine/reflect/class_info.h"
#include "engine/render/field_codecs.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/ui_root.h"

namespace lune {

REGISTER_CLASS(Widget) {
    type.Field("size", &Self::mSize);
    type.Shorthand<float>("width", [](Self& self, float width) { self.mSize.x = width; });
    type.Shorthand<float>("height", [](Self& self, float height) { self.mSize.y = height; });
    type.Enum("pivot", &Self::mPivot, kPivotNames);
    type.Enum("stretch", &Self::mStretch, "None Width Height Both");
    type.Field("keepAspect", &Self::mKeepAspect);
    type.Field("material", &Self::mMaterial);
    type.Shorthand<std::string>("shader",
                                [](Self& self, const std::string& name) { self.SetShader(FindShader(name)); });
}

Vec2 Widget::Size() const {
    const Vec2 given = GivenSize();
    if (given.x >= 0 && given.y >= 0) return given;
    const Vec2 content = ContentSize();
    if (given.x < 0 && given.y < 0) return content;

    const int known = given.x >= 0 ? 0 : 1;
    Vec2 size = content;
    // With a content of 200 by 100 and a given width of 50, the factor is 0.25 and the size 50 by
    // 25. A widget that does not keep its shape gets 50 by 100.
    if (KeepsShape() && content[known] > 0) size *= given[known] / content[known];
    size[known] = given[known];
    return size;
}

void Widget::SetWidth(float width) {
    // Writes down the present height, because an open one could change in proportion to the new
    // width. From then on it no longer follows the content.
    mSize = {std::max(0.0f, width), Height()};
}

void Widget::SetHeight(float height) {
    mSize = {Width(), std::max(0.0f, height)};
}

Rect Widget::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 corner = -size * PivotOffset(mPivot);
    return {corner, corner + size};
}

Rect Widget::WorldRect() const {
    return Owner().ToWorld().Apply(LocalRect());
}

Panel* Widget::GetPanel() const {
    return Panel::Of(Owner());
}

void Widget::SetShader(Shader shader) {
    mMaterial = shader == Shader::Plain ? nullptr : std::make_shared<Material>(shader);
}

Vec2 Widget::GivenSize() const {
    if (mStretch == Stretch::None) return mSize;
    const Vec2 screen = UIRoot::ScreenSizeAt(Owner());
    // Each test names the one mode that leaves its side alone, so Both takes the two sides of the
    // screen.
    return {mStretch == Stretch::Height ? mSize.x : screen.x, mStretch == Stretch::Width ? mSize.y : screen.y};
}

Rect Widget::PictureRect() const {
    const Rect area = LocalRect();
    if (!mKeepAspect) return area;
    const Vec2 content = ContentSize();
    if (content.x <= 0 || content.y <= 0) return area;
    // The smaller ratio decides, so that the picture fits on both axes: a content of 50 by 50 in
    // 200 by 100 has ratios 4 and 2 and becomes 100 by 100. It is placed by the same pivot as the
    // widget.
    const Vec2 room = area.Size() / content;
    const Vec2 size = content * std::min(room.x, room.y);
    const Vec2 corner = -size * PivotOffset(mPivot);
    return {corner, corner + size};
}

}  // namespace lune
