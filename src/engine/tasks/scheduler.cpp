#include "engine/tasks/scheduler.h"

#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/singleton.h"

namespace lune {

/// One started task, with the chain of children it is waiting for.
struct TaskState {
    enum class Outcome { Running, Completed, Failed, Stopped };

    const Component* owner = nullptr;
    std::string name;
    Task root;
    Outcome outcome = Outcome::Running;

    detail::TaskFrame innermost;
    bool stepping = false;
    bool goOn = false;  ///< The step continues in another frame of the chain.

    std::int64_t waitingSince = 0;
    float secondsLeft = 0;
    std::function<bool()> condition;

    bool IsRunning() const { return outcome == Outcome::Running; }

    void End(Outcome how) {
        if (IsRunning()) outcome = how;
        if (stepping) return;
        condition = nullptr;
        root = {};
    }

    bool IsDue() {
        // Keeps rounding from adding a frame to a wait that is a whole number of frames long.
        constexpr float kSlack = 1e-4f;
        if (waitingSince == Time::FrameCount()) return false;
        if (condition) return condition();
        secondsLeft -= Time::Delta();
        return secondsLeft <= kSlack;
    }

    /// Steps the task if its wait is over. A condition may stop the very task whose frame holds it.
    void Poll() {
        bool due = false;
        stepping = true;
        const bool asked = Guarded([&] { due = IsDue(); });
        stepping = false;
        if (!asked || !IsRunning()) {
            End(Outcome::Failed);
        } else if (due) {
            Step();
        }
    }

    /// A loop rather than one coroutine resuming the next, so that the stack stays flat.
    void Step() {
        stepping = true;
        condition = nullptr;
        do {
            goOn = false;
            innermost.resume();
        } while (goOn);
        stepping = false;
        waitingSince = Time::FrameCount();

        if (innermost.done()) {
            End(Guarded([this] { root.operator co_await().await_resume(); }) ? Outcome::Completed : Outcome::Failed);
        } else if (!IsRunning()) {
            End(Outcome::Stopped);
        }
    }
};

namespace {

using TaskList = std::vector<std::shared_ptr<TaskState>>;

}  // namespace

Task detail::TaskPromise::get_return_object() {
    return Task(TaskFrame::from_promise(*this));
}

void detail::TaskPromise::ReturnToParent::await_suspend(TaskFrame frame) noexcept {
    const TaskPromise& promise = frame.promise();
    if (!promise.parent) return;
    promise.state->innermost = promise.parent;
    promise.state->goOn = true;
}

void detail::WaitForSeconds(TaskFrame frame, float seconds) {
    frame.promise().state->secondsLeft = seconds;
}

void detail::WaitForCondition(TaskFrame frame, std::function<bool()> condition) {
    frame.promise().state->condition = std::move(condition);
}

void Task::Awaiter::await_suspend(detail::TaskFrame parent) const {
    TaskState* state = parent.promise().state;
    child.promise().state = state;
    child.promise().parent = parent;
    state->innermost = child;
    state->goOn = true;
}

void Task::Awaiter::await_resume() const {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

bool TaskHandle::IsRunning() const {
    return mState && mState->IsRunning();
}

void TaskHandle::Stop() const {
    // A copy, because the dying frame may hold this very handle.
    if (const auto state = mState) state->End(TaskState::Outcome::Stopped);
}

void TaskHandle::Awaiter::await_suspend(detail::TaskFrame frame) const {
    detail::WaitForCondition(frame, [state = handle->mState] { return !state->IsRunning(); });
}

bool TaskHandle::Awaiter::await_resume() const {
    return handle->mState && handle->mState->outcome == TaskState::Outcome::Completed;
}

TaskHandle Scheduler::Start(const Component& owner, std::string_view name, Task task) {
    const auto state = std::make_shared<TaskState>();
    state->owner = &owner;
    state->name = name;
    state->innermost = task.mFrame;
    state->root = std::move(task);
    if (state->innermost) {
        state->innermost.promise().state = state.get();
        Immortal<TaskList>().push_back(state);
        state->Step();
    } else {
        state->End(TaskState::Outcome::Completed);
    }
    return TaskHandle(state);
}

void Scheduler::Stop(const Component& owner, std::optional<std::string_view> name) {
    // By index, here and below: ending or stepping a task may start others.
    const TaskList& tasks = Immortal<TaskList>();
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        TaskState& task = *tasks[i];
        if (task.owner == &owner && (!name || task.name == *name)) task.End(TaskState::Outcome::Stopped);
    }
}

void Scheduler::ResumeDue() {
    TaskList& tasks = Immortal<TaskList>();
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->IsRunning()) tasks[i]->Poll();
    }
    std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace lune
