#pragma once

#include <optional>
#include <string_view>

#include "engine/reflect/args.h"

namespace lune {

class Component;

/// The delayed and repeating calls of all components. Game code goes through Component::Invoke.
class DelayedCalls {
public:
    static void Add(Component& owner, std::string_view name, float delay, std::optional<float> period, Callback call);
    static bool IsPending(const Component& owner, std::string_view name);
    /// Without a name, cancels all of the owner's.
    static void Cancel(const Component& owner, std::optional<std::string_view> name);
    static void RunDue();
};

}  // namespace lune
