#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace lune {

/// Gathers sprites on shared pages as they first come into view. So a board loads just what it shows, and is drawn in
/// few calls however many atlases it takes from. This is only the plan: the backend fills in the pixels.
class SpritePages {
public:
    static constexpr int kPageSide = 1024;
    /// Pages out of sight are given up while there are more than this many.
    static constexpr std::size_t kPagesKept = 6;

    /// Where a sprite lies: its own texture coordinates map to `offset + uv * scale` on `texture`.
    struct Spot {
        Texture* texture = nullptr;
        Vec2 offset{0, 0};
        Vec2 scale{1, 1};
    };

    static SpritePages& Shared();

    /// Valid until the next BeginFrame(). A sprite too large to share a page stays a texture by itself.
    Spot Locate(Texture& sprite);
    void BeginFrame();

private:
    struct Page {
        TexturePtr texture;
        std::vector<PixelRect> gaps;
        std::uint64_t lastFrame = 0;
    };
    struct Tenancy {
        Page* page;
        Spot spot;
    };

    Tenancy Settle(const Texture& sprite);
    bool IsInSight(const Page& page) const { return page.lastFrame + 1 >= mFrame; }

    std::vector<std::unique_ptr<Page>> mPages;
    /// By the sprite's revision, which no other texture ever has.
    std::unordered_map<std::uint64_t, Tenancy> mTenancies;
    std::uint64_t mFrame = 0;
};

}  // namespace lune
