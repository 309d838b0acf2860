// Playing the road-clean mode with the finger.

#include <algorithm>

#include "engine/collision/box_collider.h"
#include "modes/roadclean/road_clean_step.h"
#include "platform/host/host.h"
#include "play/nodes.h"
#include "play/session.h"

namespace lune::play {
namespace {

// Turns the sideways distance to the word into the angle wanted of the hero: 50 units off course
// asks for 40.
constexpr float kHeadingPerUnitOffCourse = 0.8f;
constexpr float kFingerPixelsPerFrame = 3;
/// A player reacts only to what has scrolled onto the screen.
constexpr float kTopOfTheRoad = 520;

Vec2 PlaceOf(const Node& node) {
    return ToUiUnits(ScreenPointOf(node));
}

// A step counts as judged once the box collider found in its children is switched off. A step
// without such a collider counts as not judged.
bool IsJudged(const Ref<RoadCleanStep>& step) {
    const auto letter = step->Owner().GetInChildren<BoxCollider>();
    return letter && !letter->IsEnabled();
}

/// The nearest step that has not been judged; empty when the round has no more.
Ref<RoadCleanStep> NextStep() {
    const auto steps = RequireNode("RoadClean/Scene/Steps")->GetAllInChildren<RoadCleanStep>();
    // Takes the first unjudged step in the order of the children, so "nearest" rests on the steps
    // being listed in the order in which they are met.
    const auto next = std::ranges::find_if_not(steps, IsJudged);
    return next == steps.end() ? nullptr : *next;
}

Lines Sweep(Session& session, Arguments& args) {
    const std::string which = args.OneOf({"right", "wrong"});

    session.pointer = FromUiUnits({0, 0});
    // The finger stays down from here until the word has been touched; the steering only moves it.
    session.Game().Press(session.pointer);
    const Ref<Node> hero = RequireNode("RoadClean/Hero");
    Ref<RoadCleanStep> step;
    // Serves as the condition of the wait and does the steering as a side effect, so each check
    // also moves the finger by one small step.
    const auto steerUntilJudged = [&] {
        // This must come before NextStep, which passes over judged steps: the one just touched
        // would be replaced by its successor and the wait would never end on it.
        if (step && IsJudged(step)) return true;
        step = NextStep();
        // The first child is the real word and the second the misspelling. The zero is only a
        // filler, as the next line returns when there is no step.
        const Vec2 word = step ? PlaceOf(*step->Owner().Child(which == "right" ? 0 : 1)) : Vec2(0);
        if (!step || word.y > kTopOfTheRoad) return false;

        const float wanted = (PlaceOf(*hero).x - word.x) * kHeadingPerUnitOffCourse;
        // The finger moves by its full stride either way, so the angle swings about the wanted one
        // instead of settling. With 40 wanted and an angle of 30, it goes 3 pixels to the right.
        session.pointer.x += std::copysign(kFingerPixelsPerFrame, wanted - hero->LocalAngle());
        session.Game().Move(session.pointer);
        return false;
    };
    session.RunUntil(steerUntilJudged, "the runner to touch a word");
    session.Game().Release(session.pointer);
    session.Settle();
    return {};
}

const CommandGroup kRoadCleanCommands{
    {"sweep right|wrong", "in the road-clean mode, steers into the next step's real word or a misspelling", Sweep},
};

}  // namespace
}  // namespace lune::play
