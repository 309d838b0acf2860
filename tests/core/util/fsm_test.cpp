/*
 * Runs a state machine with states that write each entry, exit and update into one string, so that
 * the order of the calls can be compared as text.
 */
#include "core/util/fsm.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"

namespace lune {
namespace {

/// Writes what happens to it in its owner.
class TracedState : public StateTemplate<std::string> {
public:
    TracedState(std::string& trail, int id, char mark) : StateTemplate(trail, id), mMark(mark) {}

    void Enter(const ArgList&) override { mOwner += {'+', mMark}; }
    void Exit(const ArgList&) override { mOwner += {'-', mMark}; }
    void Update(const ArgList&) override { mOwner += mMark; }

private:
    char mMark;
};

TEST(Fsm, ChangesOnlyToAnotherKnownState) {
    std::string trail;
    FSM machine;
    machine.AddState(std::make_shared<TracedState>(trail, 1, 'a'));
    // The id is taken, so the first state stays and no "x" appears in the trail.
    machine.AddState(std::make_shared<TracedState>(trail, 1, 'x'));
    machine.AddState(std::make_shared<TracedState>(trail, 2, 'b'));
    Time::Advance(0.05f);

    // The second change goes to the current state and the third to an unknown one. Both are
    // ignored, so state 1 is entered once, updated three times and gathers 3 * 0.05 seconds.
    for (const int id : {1, 1, 9}) {
        machine.ChangeState(id);
        machine.Update();
    }
    EXPECT_FLOAT_EQ(machine.StateTime(), 0.15f);

    machine.ChangeState(2);
    EXPECT_EQ(machine.StateTime(), 0);
    EXPECT_EQ(machine.PreviousState()->Id(), 1);

    // Clearing drops the current state without its Exit, and updating an empty machine does
    // nothing: the trail ends with "+b".
    machine.Clear();
    machine.Update();
    EXPECT_EQ(trail, "+aaaa-a+b");
}

}  // namespace
}  // namespace lune
