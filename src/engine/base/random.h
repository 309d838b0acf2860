#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace lune {

/// The one source of chance. A seed gives the same numbers everywhere; without one, every run differs.
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    static int Range(int min, int max);
    static float Range(float min, float max);
    /// From 0 up to but not including 1.
    static float Value();

    template <class Sequence>
    static void Shuffle(Sequence& items) {
        for (auto i = static_cast<int>(std::ssize(items)); i > 1; --i) {
            std::swap(std::begin(items)[i - 1], std::begin(items)[Range(0, i)]);
        }
    }
};

}  // namespace lune
