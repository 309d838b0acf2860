/*
 * Interpolates between keys and can mirror a curve in time.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace lune {

float Curve::At(float time) const {
    // Finds the first key strictly later than the time, so the division below never meets a
    // stretch of no length. Of two keys at the same time, the later one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& previous = next[-1];
    const float progress = (time - previous.time) / (next->time - previous.time);
    const float share = next->backwards ? 1 - Eased(next->easing, 1 - progress) : Eased(next->easing, progress);
    return previous.value + (next->value - previous.value) * share;
}

Curve Curve::Reversed(float length) const {
    Curve result{{{.time = 0, .value = keys.back().value}}};
    const Key* later = &keys.back();
    // An easing is stored with the key that ends its stretch, so reversal hands it to the earlier
    // key. Keys (0, 5) and (2, 9) with a length of 3 become (0, 9), (1, 9) and (3, 5).
    for (auto key = keys.rbegin(); key != keys.rend(); later = &*key++) {
        result.keys.push_back({std::max(0.0f, length - key->time), key->value, later->easing, !later->backwards});
    }
    return result;
}

}  // namespace lune
