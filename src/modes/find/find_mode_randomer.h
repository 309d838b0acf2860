#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace lune {

/// Deals the find mode's pictures so that each is shown once before any comes again.
class FindModeRandomer {
public:
    /// Starts a new cycle.
    void Reset();
    /// Avoids `ignoreId`, the picture just shown, unless it is the only one left.
    int GetRandomPicture(int ignoreId);

    /// `count` of the elements, in the order drawn; all of them, in their own order, if there are no more than that.
    template <class T>
    static std::vector<T> GetRandomList(std::vector<T> sourceList, int count) {
        if (count >= std::ssize(sourceList)) return sourceList;
        std::vector<T> drawn;
        while (std::ssize(drawn) < count) {
            const auto pick = sourceList.begin() + Random::Range(0, static_cast<int>(sourceList.size()));
            drawn.push_back(std::move(*pick));
            sourceList.erase(pick);
        }
        return drawn;
    }

private:
    std::vector<int> mPictureList;  ///< Those not yet shown in this cycle.
};

}  // namespace lune
