/*
 * Checks ray casts and trigger contacts between box colliders. BoxAt places a box 2 units wide and
 * high around (x, 0), and the tests vary positions, layers and switches, running frames where
 * contacts must be noticed.
 */
#include <gmock/gmock.h>

#include "engine/collision/ray.h"
#include "engine/scene/node.h"
#include "support/frames.h"

namespace lune {
namespace {

Ref<BoxCollider> BoxAt(float x) {
    const auto node = Node::Create("Box");
    node->SetLocalPosition(x, 0);
    const auto box = node->Add<BoxCollider>();
    box->SetSize({2, 2});
    return box;
}

TEST(Collision, ARayMeetsItsLayerNearestFirstAlsoAlongAnEdge) {
    for (const float x : {8.0f, 4.0f, 0.0f, -4.0f, 20.0f}) BoxAt(x);
    BoxAt(6)->Owner().SetLayer("Other");
    std::vector<float> entries;
    // The ray runs along the boxes' top edge, y = 1. It starts inside the box at 0, so that entry
    // is 0, and it enters those at 4 and 8 at 3 and 7. The length is 10 units although the
    // direction is 5 long, so the box at 20 is out of reach.
    for (const RayHit& hit : CastRay({0, 1}, {5, 0}, 10, "UI")) entries.push_back(hit.point.x);
    EXPECT_THAT(entries, testing::ElementsAre(0, 3, 7));
    // A ray without direction meets nothing.
    EXPECT_TRUE(CastRay({2, 0}, {0, 0}, 10).empty());
}

TEST(Collision, AContactIsReportedOnEnteringAndNotOnceSwitchedOff) {
    const auto runner = BoxAt(-5);
    BoxAt(2);
    const auto second = BoxAt(2);
    int contacts = 0;
    runner->onTriggerEnter.Add([&](const Ref<BoxCollider>&) {
        ++contacts;
        second->SetEnabled(false);
    });
    // At 0 the runner's edge just touches the boxes at 2, which counts as entering. The handler
    // then switches the second box off, so its own contact is not reported. Staying at 1 adds
    // nothing, and coming back from 9 counts afresh.
    for (const auto& [x, expected] : {std::pair(-5.0f, 0), {0.0f, 1}, {1.0f, 1}, {9.0f, 1}, {3.0f, 2}}) {
        runner->Owner().SetLocalPosition(x, 0);
        RunFrames();
        EXPECT_EQ(contacts, expected) << x;
    }
}

}  // namespace
}  // namespace lune
