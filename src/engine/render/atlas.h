#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace lune {

/// The widths of the four edges of a picture that keep their size when it is stretched.
struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const Border&) const = default;
};

/// One named picture of an atlas.
struct SpriteFrame {
    TexturePtr texture;
    /// Its place on the texture, in texture coordinates.
    Rect uv;
    /// In UI units, as is the border.
    Vec2 size{0, 0};
    Border border;
};

/// A named set of sprites. The baked atlases are indexed on first use and stay for the whole run, so pointers to them
/// and to their frames never dangle; a sprite is decoded, onto one of the SpritePages, only when it is drawn.
class Atlas {
public:
    /// Null when there is no such atlas.
    static const Atlas* Find(std::string_view name);
    /// Looks in `atlas` alone when one is named, else in all of them. Null when the sprite is not there.
    static const SpriteFrame* FindSprite(std::string_view sprite, std::string_view atlas = {});
    /// Adds a sprite made at run time to an atlas, which is created if need be.
    static void AddSprite(const std::string& atlas, const std::string& sprite, SpriteFrame frame);

    /// Null when the sprite is not in this atlas.
    const SpriteFrame* Frame(std::string_view sprite) const;
    /// Unloads every sprite; see Texture::Unload().
    void Unload() const;

private:
    using Library = std::map<std::string, Atlas, std::less<>>;
    static Library& All();
    static Atlas Read(const std::string& file);

    std::map<std::string, SpriteFrame, std::less<>> mFrames;
};

}  // namespace lune
