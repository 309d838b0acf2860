#pragma once

#include <utility>

#include "engine/base/error.h"

namespace lune {

/// Runs an action when its scope ends, also through an error or a stopped task.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : mAction(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() {
        if (mArmed) Guarded(mAction);
    }

    void Dismiss() { mArmed = false; }

private:
    Action mAction;
    bool mArmed = true;
};

}  // namespace lune
