/*
 * Tests listener identity and raising in Event, then typed reads from ArgList. Tally components
 * record calls in a sum, so the totals show which listeners ran.
 */
#include "engine/reflect/event.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"

namespace lune {
namespace {

struct Tally : Component {
    void Add(int amount) { sum += amount; }
    void Count() { ++sum; }

    int sum = 0;
};

TEST(Event, ListenersCompareByObjectAndMethodAndARaiseWalksASnapshot) {
    const auto a = Node::Create("A")->Add<Tally>();
    const auto b = Node::Create("B")->Add<Tally>();
    Event<int> event;
    // Runs first and removes the next listener, yet the raise under way still calls it. So a gets
    // 10 + 1 from the first raise and 1 from the second, which makes 12.
    event.Add([&](int) { event.Remove(a.Get(), &Tally::Add); });
    event.Add(a.Get(), &Tally::Add);
    event.Add(a.Get(), &Tally::Count);
    event.Add(b.Get(), &Tally::Add);

    event.Raise(10);
    event.Raise(100);
    EXPECT_EQ(a->sum, 12);
    EXPECT_EQ(b->sum, 110);

    const Tally* const untilFrameEnd = b.Get();
    b->Destroy();
    event.Raise(1);
    EXPECT_EQ(untilFrameEnd->sum, 110);
}

TEST(ArgList, ConvertsOnlyWhatFits) {
    enum class Side { Left, Right };
    // Reading 2.5 as int throws, while the enum and the number 1 convert both ways. Index 6 is
    // past the end.
    const ArgList args{1, 2.5f, "text", Side::Right, nullptr, [] {}};
    EXPECT_EQ(args.Get<Side>(0), Side::Right);
    EXPECT_EQ(args.Get<float>(0), 1);
    EXPECT_EQ(args.Get<std::string>(2), "text");
    EXPECT_EQ(args.Get<int>(3), 1);
    EXPECT_FALSE(args.Get<Callback>(4));
    EXPECT_TRUE(args.Get<Callback>(5));
    EXPECT_EQ(args.GetOr(6, 7), 7);
    EXPECT_THROW(args.Get<int>(1), Error);
    EXPECT_THROW(args.Get<bool>(2), Error);
    EXPECT_THROW(args.Get<int>(6), Error);
}

}  // namespace
}  // namespace lune
