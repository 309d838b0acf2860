/*
 * Checks when the callbacks of QZVTimer run, by writing a trail: callbacks add letters and every
 * tick adds a dot. Time moves only through Run, which advances the clock and then lets the timer
 * act once.
 */
#include "core/timer.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "support/expected_error.h"

namespace lune {
namespace {

class TimerTest : public testing::Test {
protected:
    /// Exact in binary, so that sums of ticks are too.
    static constexpr float kTick = 1.0f / 16;

    /// Runs some ticks, leaving a "." in the trail after each.
    std::string Run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            Time::Advance(kTick);
            mTimer.OnActivate();
            mTrail += '.';
        }
        return mTrail;
    }

    QZVTimer& mTimer = QZVTimer::Inst();
    std::string mTrail;
};

TEST_F(TimerTest, ARepeatCountsFromTheTickThatFiredIt) {
    mTimer.Register(1.5f * kTick,
                    [this](const ArgList& args) {
                        mTrail += args.Get<std::string>(0);
                        // Returning true ends the repeat. The letters come at ticks 2, 4 and 6, as
                        // 1.5 ticks are counted from the tick that fired; counted from the due
                        // times they would come at 2, 3, 5 and 6.
                        return mTrail.size() > 6;
                    },
                    {"x"});
    EXPECT_EQ(Run(9), ".x..x..x....");
}

TEST_F(TimerTest, ChangesMadeInACallbackHoldFromTheNextTick) {
    int victim = 0;
    mTimer.After(0, [&] {
        // Captured by reference, because the number is assigned only after this callback is
        // registered. The victim still runs in this tick and is gone in the next, which is also
        // when the new timer first runs.
        mTimer.Delete(victim);
        mTimer.After(0, [this] { mTrail += 'n'; });
    });
    victim = mTimer.Every(0, [this] { mTrail += 'v'; });
    mTimer.Delete(mTimer.Every(0, [this] { mTrail += 'd'; }));
    EXPECT_EQ(Run(3), "v.n..");
}

TEST_F(TimerTest, AFailingTimerEndsAlone) {
    const ExpectedError failure("broken");
    mTimer.Every(0, [] { throw Error("broken"); });
    mTimer.After(0, [this] { mTrail += 'x'; });
    EXPECT_EQ(Run(2), "x..");
    // The failing timer would repeat in the second tick, so a single error shows that it was
    // dropped.
    EXPECT_EQ(failure.Count(), 1);
}

}  // namespace
}  // namespace lune
