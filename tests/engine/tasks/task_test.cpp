/*
 * Tests coroutine tasks that a component starts, along with its delayed calls. The fixture's small
 * coroutines append words to a shared trail, so the final string shows which steps ran and in what
 * order. Tests start them on host, advance frames and stop them by name, handle, deactivation or
 * destruction.
 */
#include "engine/tasks/task.h"

#include <gtest/gtest.h>

#include "engine/base/scope_exit.h"
#include "engine/scene/node.h"
#include "support/expected_error.h"
#include "support/frames.h"

namespace lune {
namespace {

class Tasks : public testing::Test {
protected:
    // Takes the text by value because the coroutine outlives the call; a reference to the argument
    // would dangle after the first wait.
    Task Mark(std::string mark, float after) {
        co_await Seconds(after);
        trail += mark;
    }

    Task FailLater() {
        co_await NextFrame();
        throw Error("broken step");
    }

    // Destroying the node stops this task while it is running. The current step still ends, and
    // the guard runs when the next wait is reached.
    Task CloseOwnNode() {
        const ScopeExit cleanup([this] { trail += "cleanup"; });
        co_await NextFrame();
        host->GetNode()->Destroy();
        trail += "rest ";
        co_await NextFrame();
        trail += "never ";
    }

    Task StopWhileAsking() {
        const ScopeExit cleanup([this] { trail += "cleanup"; });
        int asked = 0;
        // The condition stops the very task that holds it and then goes on using `asked` and
        // `trail`, so the coroutine must not be freed until the condition returns.
        co_await Until([&] {
            if (++asked < 2) return false;
            host->StopAllTasks();
            trail += "asked ";
            return true;
        });
        trail += "never ";
    }

    Task Await(Task child) {
        co_await child;
        trail += "parent ";
    }

    // Awaiting a handle yields true if the other task ran to its end and false if it failed or was
    // stopped.
    Task Await(TaskHandle other) {
        const bool completed = co_await other;
        trail += completed ? "completed " : "cut ";
    }

    Ref<Component> host = Node::Create("Host")->Add<Component>();
    std::string trail;
};

TEST_F(Tasks, WaitWholeFramesAndAtLeastOne) {
    host->StartTask(Mark("zero ", 0));
    host->StartTask(Await(Mark("half ", 0.5f)));
    // An empty task is done at once, so its parent finishes inside StartTask, before a frame has
    // run.
    host->StartTask(Await(Task()));
    EXPECT_EQ(trail, "parent ");
    // Half a second is 30 frames, so 29 are one short. A wait of zero still takes one frame.
    RunFrames(29);
    EXPECT_EQ(trail, "parent zero ");
    RunFrames();
    EXPECT_EQ(trail, "parent zero half parent ");
}

TEST_F(Tasks, OneThatStopsItselfFinishesItsStep) {
    host->StartTask(CloseOwnNode());
    RunFrames(3);
    EXPECT_EQ(trail, "rest cleanup");
}

TEST_F(Tasks, StopByNameHandleOrDeactivation) {
    host->StartTask("Twice", Mark("a", 0));
    host->StartTask("Twice", Mark("b", 0));
    host->StartTask(Mark("c", 0)).Stop();
    host->StartTask("Other", Mark("d", 0));
    host->StartTask(Mark("e", 1));
    // Stops both tasks of that name. Deactivation later ends "e", and "f" never runs because it is
    // started on an inactive node.
    host->StopTask("Twice");
    RunFrames();
    host->GetNode()->SetActive(false);
    host->StartTask(Mark("f", 0));
    host->GetNode()->SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(trail, "d");
}

TEST_F(Tasks, OneThatItsOwnConditionStopsOutlastsThatCondition) {
    host->StartTask(StopWhileAsking());
    RunFrames(2);
    EXPECT_EQ(trail, "asked cleanup");
}

TEST_F(Tasks, AFailedOrStoppedChildNeverHangsItsParent) {
    const ExpectedError expected("broken step");
    const TaskHandle inlineParent = host->StartTask(Await(FailLater()));
    const TaskHandle stopped = host->StartTask(Mark("never ", 9));
    host->StartTask(Await(host->StartTask(FailLater())));
    host->StartTask(Await(stopped));
    host->StartTask(Await(host->StartTask(Mark("", 0))));
    stopped.Stop();
    RunFrames(2);
    EXPECT_EQ(trail, "cut cut completed ");
    EXPECT_FALSE(inlineParent.IsRunning());
    // The inline child's error ends its parent too and is reported once; the separately started
    // child's error is the second.
    EXPECT_EQ(expected.Count(), 2);
}

TEST_F(Tasks, DelayedCallsRepeatUntilCancelled) {
    host->Invoke("Once", 1, [this] { trail += "o"; });
    host->InvokeRepeating("Tick", 0.5f, 1, [this] { trail += "t"; });
    // Ticks fall at 0.5, 1.5 and 2.5 seconds and the single call at 1, which gives "tott".
    RunSeconds(2.5f);
    EXPECT_EQ(trail, "tott");
    EXPECT_FALSE(host->IsInvoking("Once"));
    host->CancelInvoke("Tick");
    RunSeconds(2);
    EXPECT_EQ(trail, "tott");
}

}  // namespace
}  // namespace lune
