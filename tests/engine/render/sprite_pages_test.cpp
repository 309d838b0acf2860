/*
 * Checks how sprites are packed into shared texture pages and when those pages are let go. Each
 * test owns a SpritePages and calls Locate, whose result names the texture that holds the sprite.
 * The second test drives BeginFrame and watches page lifetimes through weak pointers.
 */
#include "engine/render/sprite_pages.h"

#include <gtest/gtest.h>

#include <set>

namespace lune {
namespace {

TexturePtr SpriteOf(int width, int height) {
    return Texture::FromSpriteFile("Sprite", "sprite.pic", Vec2(width, height));
}

TEST(SpritePages, SpritesShareFewPagesWithoutOverlap) {
    SpritePages pages;
    std::set<const Texture*> used;
    // Widths run from 8 to 192 and heights from 8 to 232 in steps of 8; i = 1 gives 112 by 200.
    for (int i = 0; i < 200; ++i)
        used.insert(pages.Locate(*SpriteOf(8 + i * 37 % 24 * 8, 8 + i * 53 % 29 * 8)).texture);
    EXPECT_LE(used.size(), 4U);

    for (const Texture* page : used) {
        const std::vector<Texture::Part>& parts = page->Parts();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].cell.Intersection({0, 0, page->Width(), page->Height()}), parts[i].cell);
            for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(parts[i].cell.Intersection(parts[j].cell).IsEmpty());
        }
    }
    // At 1200 wide the sprite isn't packed: Locate returns its own texture.
    const TexturePtr backdrop = SpriteOf(1200, 16);
    EXPECT_EQ(pages.Locate(*backdrop).texture, backdrop.get());
}

TEST(SpritePages, OnlyPagesOutOfSightAreGivenUp) {
    SpritePages pages;
    const TexturePtr constant = SpriteOf(400, 400);
    Texture* const home = pages.Locate(*constant).texture;
    std::vector<std::weak_ptr<Texture::Residence>> residences;
    for (int frame = 0; frame < 100; ++frame) {
        pages.BeginFrame();
        ASSERT_EQ(pages.Locate(*constant).texture, home);
        auto& residence = pages.Locate(*SpriteOf(400, 400)).texture->GetResidence();
        // The page holds the only lasting shared pointer, so the weak copy expires once the page
        // drops its residence.
        if (!residence) residences.push_back(residence = std::make_shared<Texture::Residence>());
    }
    pages.BeginFrame();
    EXPECT_GT(residences.size(), SpritePages::kPagesKept);
    EXPECT_EQ(std::ranges::count_if(residences, [](const auto& each) { return !each.expired(); }),
              SpritePages::kPagesKept);
}

}  // namespace
}  // namespace lune
