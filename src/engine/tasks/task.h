#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace lune {

struct TaskState;
class Task;

namespace detail {

struct TaskPromise;
using TaskFrame = std::coroutine_handle<TaskPromise>;

struct TaskPromise {
    struct ReturnToParent : std::suspend_always {
        void await_suspend(TaskFrame frame) noexcept;
    };

    Task get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToParent final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    TaskState* state = nullptr;
    TaskFrame parent;
    std::exception_ptr error;
};

void WaitForSeconds(TaskFrame frame, float seconds);
void WaitForCondition(TaskFrame frame, std::function<bool()> condition);

}  // namespace detail

/// Work that spans frames: a coroutine that does nothing until a component starts it or another task awaits it.
///
/// Awaiting a Task runs it as part of the waiting one: it is stopped with it, and its error is the parent's error.
/// Coroutines must take their parameters by value, since they outlive the call.
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise;

    /// A task with nothing to do.
    Task() = default;
    Task(Task&& other) noexcept : mFrame(std::exchange(other.mFrame, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(mFrame, other.mFrame);
        return *this;
    }
    ~Task() {
        if (mFrame) mFrame.destroy();
    }

    struct Awaiter {
        bool await_ready() const { return !child || child.done(); }
        void await_suspend(detail::TaskFrame parent) const;
        void await_resume() const;

        detail::TaskFrame child;
    };
    Awaiter operator co_await() const { return {mFrame}; }

private:
    friend struct detail::TaskPromise;
    friend class Scheduler;

    explicit Task(detail::TaskFrame frame) : mFrame(frame) {}

    detail::TaskFrame mFrame;
};

/// A started task. Awaiting it waits until it has ended in any way, and tells whether it ran to its end.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState> state) : mState(std::move(state)) {}

    bool IsRunning() const;
    /// A task that is stopped in the middle of its own step still finishes that step.
    void Stop() const;

    struct Awaiter {
        bool await_ready() const { return !handle->IsRunning(); }
        void await_suspend(detail::TaskFrame frame) const;
        bool await_resume() const;

        const TaskHandle* handle;
    };
    Awaiter operator co_await() const { return {this}; }

private:
    std::shared_ptr<TaskState> mState;
};

/// Waits that many seconds of game time, and at least one frame. Time left over is not carried on.
class [[nodiscard]] Seconds : public std::suspend_always {
public:
    explicit Seconds(float seconds) : mSeconds(seconds) {}
    void await_suspend(detail::TaskFrame frame) const { detail::WaitForSeconds(frame, mSeconds); }

private:
    float mSeconds;
};

inline Seconds NextFrame() {
    return Seconds(0);
}

/// Waits until the condition holds, asking once a frame; not at all when it holds already.
template <class Condition>
class [[nodiscard]] Until {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "Capture by reference: g++ 12 destroys captures twice inside a co_await expression");

public:
    explicit Until(Condition condition) : mCondition(condition) {}

    bool await_ready() { return static_cast<bool>(mCondition()); }
    void await_suspend(detail::TaskFrame frame) {
        detail::WaitForCondition(frame, [this] { return await_ready(); });
    }
    void await_resume() const {}

private:
    Condition mCondition;
};

}  // namespace lune
