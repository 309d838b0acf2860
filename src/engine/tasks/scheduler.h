#pragma once

#include <optional>
#include <string_view>

#include "engine/tasks/task.h"

namespace lune {

class Component;

/// Keeps the started tasks and resumes them, in the order they were started. Game code goes through Component.
class Scheduler {
public:
    static TaskHandle Start(const Component& owner, std::string_view name, Task task);
    /// Without a name, stops all of the owner's.
    static void Stop(const Component& owner, std::optional<std::string_view> name);
    static void ResumeDue();
};

}  // namespace lune
