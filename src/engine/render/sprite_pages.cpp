/*
 * Packs small sprites onto shared pages by reserving a cell for each and noting which file belongs
 * there. Locate() returns a remembered place or has Settle() find one, then stamps the page with
 * the current frame. BeginFrame() advances that frame and gives up pages with old stamps, together
 * with the places on them.
 */
#include "engine/render/sprite_pages.h"

#include <algorithm>

namespace lune {
namespace {

// A fifth of a page is 209715 pixels, so a sprite of 457 by 457 may share and one of 458 by 458
// may not.
constexpr int kLargestSharedArea = SpritePages::kPageSide * SpritePages::kPageSide / 5;

int AreaOf(const PixelRect& block) {
    return block.width * block.height;
}

/// Takes a cell from the corner of a gap, and cuts the rest in two so that one piece stays as large as can be.
PixelRect CutCell(std::vector<PixelRect>& gaps, PixelRect& gap, int width, int height) {
    const PixelRect cell{gap.x, gap.y, width, height};
    PixelRect beside{gap.x + width, gap.y, gap.width - width, gap.height};
    PixelRect above{gap.x, gap.y + height, gap.width, gap.height - height};
    // For 300 by 200 cut from an empty page, the piece above is larger (1024 by 824), so the one
    // beside is cut down to 724 by 200.
    if (AreaOf(beside) > AreaOf(above)) {
        above.width = width;
    } else {
        beside.height = height;
    }
    // Written before the push, which may reallocate the vector and leave `gap` dangling.
    gap = beside;
    gaps.push_back(above);
    return cell;
}

}  // namespace

SpritePages& SpritePages::Shared() {
    static SpritePages pages;
    return pages;
}

SpritePages::Spot SpritePages::Locate(Texture& sprite) {
    const int width = sprite.Width();
    const int height = sprite.Height();
    if (std::max(width, height) > kPageSide || width * height > kLargestSharedArea) return {&sprite};

    auto found = mTenancies.find(sprite.Revision());
    if (found == mTenancies.end()) found = mTenancies.emplace(sprite.Revision(), Settle(sprite)).first;
    // A new page starts with stamp 0, so without this it would soon count as out of sight.
    found->second.page->lastFrame = mFrame;
    return found->second.spot;
}

void SpritePages::BeginFrame() {
    ++mFrame;
    while (mPages.size() > kPagesKept) {
        const auto oldest = std::ranges::min_element(mPages, {}, &Page::lastFrame);
        // If even the oldest page was used in the frame just ended, so were the others, and the
        // count may stay above the limit.
        if (IsInSight(**oldest)) return;
        // Tenancies point into the page, so they go before it does.
        std::erase_if(mTenancies, [&](const auto& entry) { return entry.second.page == oldest->get(); });
        mPages.erase(oldest);
    }
}

SpritePages::Tenancy SpritePages::Settle(const Texture& sprite) {
    const int width = sprite.Width();
    const int height = sprite.Height();
    Page* page = nullptr;
    PixelRect* tightest = nullptr;
    for (const auto& candidate : mPages) {
        // Moving in on a page out of sight would keep all its old sprites loaded.
        if (!IsInSight(*candidate)) continue;
        for (PixelRect& gap : candidate->gaps) {
            if (gap.width < width || gap.height < height || (tightest && AreaOf(*tightest) <= AreaOf(gap))) continue;
            page = candidate.get();
            tightest = &gap;
        }
    }
    if (!page) {
        mPages.push_back(std::make_unique<Page>(Page{Texture::CreatePage(kPageSide), {{0, 0, kPageSide, kPageSide}}}));
        page = mPages.back().get();
        tightest = &page->gaps.front();
    }

    const PixelRect cell = CutCell(page->gaps, *tightest, width, height);
    page->texture->AddPart({sprite.File(), cell});
    const Vec2 pageSize = page->texture->Size();
    return {page, {page->texture.get(), Vec2(cell.x, cell.y) / pageSize, sprite.Size() / pageSize}};
}

}  // namespace lune
