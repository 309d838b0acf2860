#include "packer.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace lune::bake {
namespace {

/// How many page widths are tried in search of the smallest area.
constexpr int kWidthTrials = 16;

struct Gap {
    int x, y, width, height;
};

/// Puts each of the `waiting` boxes into the highest gap that takes it, and leaves in `waiting` those that found none.
Page Fill(const std::vector<Extent>& boxes, std::vector<size_t>& waiting, Extent limit) {
    Page page;
    std::vector<Gap> gaps{{0, 0, limit.width, limit.height}};
    std::vector<size_t> leftOver;
    for (const size_t index : waiting) {
        const auto [width, height] = boxes[index];
        Gap* best = nullptr;
        for (Gap& gap : gaps) {
            if (gap.width >= width && gap.height >= height && (!best || gap.y < best->y)) best = &gap;
        }
        if (!best) {
            leftOver.push_back(index);
            continue;
        }
        const Gap taken = *best;
        *best = {taken.x + width, taken.y, taken.width - width, height};
        if (taken.height > height) gaps.push_back({taken.x, taken.y + height, taken.width, taken.height - height});
        page.placements.push_back({index, taken.x, taken.y});
        page.extent = {std::max(page.extent.width, taken.x + width), std::max(page.extent.height, taken.y + height)};
    }
    waiting = std::move(leftOver);
    return page;
}

int Area(const Page& page) {
    return page.extent.width * page.extent.height;
}

}  // namespace

std::vector<Page> Pack(const std::vector<Extent>& boxes, int maxSide) {
    std::vector<size_t> waiting(boxes.size());
    std::iota(waiting.begin(), waiting.end(), 0);
    std::ranges::stable_sort(waiting, std::greater(),
                             [&](size_t i) { return std::tuple(boxes[i].height, boxes[i].width); });

    std::vector<Page> pages;
    while (!waiting.empty()) {
        const Extent first = boxes[waiting.front()];
        const Extent limit{std::max(maxSide, first.width), std::max(maxSide, first.height)};
        const std::vector<size_t> before = waiting;
        Page page = Fill(boxes, waiting, limit);
        // The last page is seldom full, and a narrower one may waste less.
        for (int trial = 1; waiting.empty() && trial < kWidthTrials; ++trial) {
            std::vector<size_t> rest = before;
            Page narrower = Fill(boxes, rest, {limit.width * trial / kWidthTrials, limit.height});
            if (rest.empty() && Area(narrower) < Area(page)) page = std::move(narrower);
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace lune::bake
