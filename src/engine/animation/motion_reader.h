#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/animation/motion.h"

namespace lune {

class DataElement;

/// How the names in an animation's text relate to the thing animated. The look-ups raise an error for a bad name.
struct MotionTargets {
    std::function<size_t(std::string_view name, Property property)> find;
    std::function<float(size_t target, Property property)> restValue;
    std::function<size_t(size_t target, std::string_view name)> findAttachment;
};

/// Reads an `<animation>` element and appends one motion for each of its names. It may use those already there.
void ReadMotion(const DataElement& element, const MotionTargets& targets, std::vector<Motion>& motions);

/// Reads a row of keys, as on one line of an animation, over a length of 1.
Curve ReadUnitCurve(std::string_view keys);

}  // namespace lune
