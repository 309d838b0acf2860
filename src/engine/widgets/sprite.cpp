/*
 * Finds an atlas picture by name and draws it, keeping the result of the search in mFrame. That
 * has three states: empty before a search, a held null when there is no picture, and otherwise the
 * picture. Both name setters empty it, and the next call of Frame(), be it for drawing, sizing or
 * enabling, fills it again.
 */
#include "engine/widgets/sprite.h"

#include <fmt/core.h>

#include <set>

#include "engine/base/log.h"
#include "engine/reflect/class_info.h"
#include "engine/render/painter.h"

namespace lune {
namespace {

void ReportUnknown(const std::string& sprite, const Node& node) {
    // Shared by all sprites, so a wrong name used on many nodes is logged for the first of them
    // only.
    static std::set<std::string> reported;
    if (reported.insert(sprite).second)
        Log::Error(fmt::format("There is no sprite \"{}\" for {}", sprite, node.Path()));
}

}  // namespace

REGISTER_CLASS(Sprite) {
    type.Property("sprite", &Self::SpriteName, &Self::SetSpriteName);
    type.Property("atlas", &Self::AtlasName, &Self::SetAtlasName);
    type.Enum("flip", &Self::mFlip, kFlipNames);
    type.Enum("fill", &Self::mFill, "LeftToRight RightToLeft BottomToTop TopToBottom Clockwise CounterClockwise");
    type.Property("fillAmount", &Self::FillAmount, &Self::SetFillAmount);
    type.Field("tiled", &Self::mTiled);
}

void Sprite::SetSpriteName(std::string name) {
    if (name == mSpriteName) return;
    mSpriteName = std::move(name);
    mFrame.reset();
    // Looked up at once, so that a wrong name is reported even if no frame is ever drawn.
    if (IsRunning()) Frame();
}

void Sprite::SetAtlasName(std::string name) {
    mAtlasName = std::move(name);
    mFrame.reset();
}

const SpriteFrame* Sprite::Frame() const {
    if (!mFrame) {
        // A null result is stored too, so a failed search is not repeated on every frame.
        mFrame = mSpriteName.empty() ? nullptr : Atlas::FindSprite(mSpriteName, mAtlasName);
        if (!*mFrame && !mSpriteName.empty()) ReportUnknown(mSpriteName, Owner());
    }
    return *mFrame;
}

void Sprite::SizeToPicture() {
    if (Frame()) SetSize(Frame()->size);
}

void Sprite::SetFillAmount(float amount) {
    // Written so that the NaN of "0 out of 0" counts as empty.
    mFillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
}

void Sprite::Draw(Painter& painter) {
    const SpriteFrame* frame = Frame();
    if (!frame) return;
    painter.Use(frame->texture.get(), GetMaterial().get());
    DrawSpriteShape(painter, *frame, PictureRect(), {mFlip, mFill, mFillAmount, mTiled});
}

void Sprite::OnEnable() {
    // SetSpriteName() skips the search while the sprite is not running, so it is made up for here.
    Frame();
}

Vec2 Sprite::ContentSize() const {
    return Frame() ? Frame()->size : Vec2(0);
}

// Tiles and borders keep their own measure when the widget grows, so there an open side takes the
// picture's length.
bool Sprite::KeepsShape() const {
    return !mTiled && (!Frame() || Frame()->border == Border{});
}

}  // namespace lune
