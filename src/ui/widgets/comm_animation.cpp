/*
 * Plays the shared interface animations: a board popping in, a bar filling up, a number bouncing
 * on its badge, and a copy of a node flying to a target. The public methods mostly start a
 * coroutine and return at once, so callers learn of the end through a callback; CollectEffect2
 * returns the task instead. Pop-ins keep their state in a component on the node itself, while a
 * flight builds its own temporary nodes and destroys them when it ends.
 */
#include "ui/widgets/comm_animation.h"

#include "core/coroutine_helper.h"
#include "core/helper.h"
#include "core/tools.h"
#include "engine/base/clock.h"
#include "engine/base/scope_exit.h"
#include "engine/reflect/class_info.h"
#include "engine/tween/tween.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/panel.h"
#include "ui/widgets/scale_steps.h"

namespace lune {

/// Remembers a node's scale from before its pop-in, which a second pop-in could no longer read off the node.
class PopInMemory : public Component {
    REFLECTED(PopInMemory, Component);

public:
    Vec2 mRestScale{1, 1};
    // Kept so that a new pop-in can stop the one still running on the same node.
    TaskHandle mPopIn;
};

REGISTER_CLASS(PopInMemory) {}

namespace {

const ScaleStep kPopIn[] = {{{1.1f, 1.1f}, 0.08f},   {{1.05f, 1.2f}, 0.08f},  {{1.15f, 0.85f}, 0.16f},
                            {{0.95f, 1.05f}, 0.12f}, {{1.05f, 0.95f}, 0.12f}, {{1, 1}, 0.08f}};

struct BounceStep {
    Vec2 numberScale;
    float numberY;  ///< Above the number's resting place.
    float bgScale;
    float seconds;
};

// Each step runs for its own time, 0.9 seconds in all, before the settling begins.
const BounceStep kVipBounce[] = {{{0.9f, 1.2f}, 20, 0.7f, 0.5f},
                                 {{1.1f, 0.9f}, -7, 1.2f, 0.1f},
                                 {{1.1f, 0.9f}, 10, 0.9f, 0.15f},
                                 {{0.95f, 1.05f}, -5, 1.05f, 0.15f}};
constexpr float kVipSettle = 0.15f;

constexpr int kFlightPoints = 10;

// A plain function, not a coroutine, so the node shrinks to 0 within the call itself. The resting
// scale must therefore be read off the node beforehand.
Task CoPlayCommAni(Ref<Node> go, Vec2 restScale) {
    go->SetLocalScale(0);
    return PlayScaleSteps(go, kPopIn, restScale);
}

Task CoPlayProgressAni(Ref<ProgressBar> bar, float from, float to, float duration, Callback finished) {
    // Going from 0.2 to 0.8 in 2 seconds gives 0.3 per second, so a frame of 0.1 seconds adds
    // 0.03.
    const float speed = (to - from) / duration;
    while (from < to) {
        from = std::min(to, from + speed * Time::Delta());
        bar->SetValue(from);
        co_await NextFrame();
    }
    // Also covers a start at or above the end: the loop is skipped and the bar jumps straight to
    // its final value.
    bar->SetValue(to);
    if (finished) finished();
}

Task CoPlayProgressAni(Ref<ProgressBar> bar, std::vector<float> fromList, std::vector<float> toList, float duration,
                       Callback finished) {
    for (std::size_t i = 0; i < fromList.size(); ++i) {
        // Each stretch gets an equal share of the time whatever its length: 3 seconds over three
        // stretches is 1 second each. The callback is held back here so that it fires once, after
        // the last one.
        co_await CoPlayProgressAni(bar, fromList[i], toList[i], duration / fromList.size(), nullptr);
    }
    if (finished) finished();
}

Task CoPlayIdleVipNumAni(Ref<Node> number, Vec3 home, Ref<Node> bg) {
    // Starting from the given home and scale 1 keeps repeated runs from drifting, even if one
    // begins in the middle of another.
    number->SetLocalPosition(home);
    number->SetLocalScale(1);
    for (const BounceStep& step : kVipBounce) {
        Tween::Scale(number, step.seconds, Vec3(step.numberScale, 0));
        // Measured from the resting place, not from the parent's centre, so that the number hops on its own disc
        // wherever the badge stands.
        Tween::Move(number, step.seconds, home + Vec3(0, step.numberY, 0));
        Tween::Scale(bg, step.seconds, {step.bgScale, step.bgScale, 0});
        co_await Seconds(step.seconds);
    }
    // The task ends without waiting for these last tweens.
    Tween::Scale(number, kVipSettle, 1);
    Tween::Move(number, kVipSettle, home);
    Tween::Scale(bg, kVipSettle, 1);
}

/// A panel above the scroll view that `node` lies in, so that a copy can leave the list without being clipped.
/// Empty when it lies in none.
Ref<Node> MakeHolderAboveList(const Node& node) {
    const Ref<ScrollView> list = node.GetInParents<ScrollView>();
    if (!list) return {};
    // A sibling of the list, not a child, so the list's clipping does not reach it.
    Ref<Node> holder = Node::Create("Flight", list->Owner().Parent());
    holder->Add<Panel>()->SetDepth(Panel::Of(list->Owner())->Depth() + 1);
    return holder;
}

Task CoCollectEffect(Ref<Node> target, Vec3 from, Vec3 to, float duration, Vec3 ctrlPtOffset, Callback landed) {
    const Ref<Node> parent = target->Parent();
    const Ref<Node> holder = MakeHolderAboveList(*target);
    const Ref<Node> copy = Node::Instantiate(target, holder ? holder : parent);
    // Runs however the coroutine ends, also if it is destroyed in mid-flight. Destroying the
    // holder takes the copy along; without a holder the copy may already be gone, hence the test.
    const ScopeExit cleanUp([&] {
        if (const Ref<Node>& outermost = holder ? holder : copy) outermost->Destroy();
    });
    copy->SetActive(true);
    if (holder) {
        // Under the holder the copy has another parent than the target, so its place and angle are
        // taken over in world space.
        copy->SetPosition(target->Position());
        copy->SetAngle(target->Angle());
    }

    // The offset is applied in the parent's local space, so the bend of the path follows the
    // parent's scale and rotation.
    const Vec3 control = parent->LocalToWorld(parent->WorldToLocal(from) + ctrlPtOffset);
    const std::vector<Vec3> path = QZVHelper::GetFlyPath(from, control, to, kFlightPoints);
    // Ten points bound nine segments, so a flight of 0.9 seconds spends 0.1 on each.
    const float segment = duration / (kFlightPoints - 1);
    // A list may be refilled under the flight, and take the copy with it; the landing is still owed.
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (copy) Tween::MoveInWorld(copy, segment, path[i]);
        co_await Seconds(segment);
    }
    if (copy) copy->SetPosition(to);
    co_await NextFrame();
    // The copy is destroyed only after this call, when the coroutine's locals go.
    if (landed) landed();
}

}  // namespace

void QZVCommAnimation::CommAppearanceAni(const Ref<Node>& go) {
    const Ref<PopInMemory> memory = go->GetOrAdd<PopInMemory>();
    // Has to be asked before Stop. A board reopened at half its size in mid-animation would
    // otherwise take that half as its resting scale and stay small.
    if (!memory->mPopIn.IsRunning()) memory->mRestScale = Vec2(go->LocalScale());
    memory->mPopIn.Stop();
    memory->mPopIn = QZVCoroutineHelper::StartCoroutine(CoPlayCommAni(go, memory->mRestScale));
}

void QZVCommAnimation::ProgressAnimaton(const Ref<ProgressBar>& progressBar, float from, float to, float duration,
                                        Callback finishCallback) {
    QZVCoroutineHelper::StartCoroutine(CoPlayProgressAni(progressBar, from, to, duration, std::move(finishCallback)));
}

void QZVCommAnimation::ProgressAnimation(const Ref<ProgressBar>& progressBar, std::vector<float> fromList,
                                         std::vector<float> toList, float duration, Callback finishCallback) {
    // The coroutine indexes both lists by the length of the first, so they must be equally long.
    QZVTools::Assert(fromList.size() == toList.size());
    QZVCoroutineHelper::StartCoroutine(
        CoPlayProgressAni(progressBar, std::move(fromList), std::move(toList), duration, std::move(finishCallback)));
}

void QZVCommAnimation::VipNumIdleAni(const Ref<Node>& numObj, Vec3 numOrgPos, const Ref<Node>& bgObj) {
    QZVCoroutineHelper::StartCoroutine(CoPlayIdleVipNumAni(numObj, numOrgPos, bgObj));
}

void QZVCommAnimation::CollectEffect(const Ref<Node>& targetObj, Vec3 from, Vec3 to, float duration, Vec3 ctrlPtOffset,
                                     Callback callback) {
    QZVCoroutineHelper::StartCoroutine(
        CoCollectEffect(targetObj, from, to, duration, ctrlPtOffset, std::move(callback)));
}

Task QZVCommAnimation::CollectEffect2(const Ref<Node>& targetObj, Vec3 from, Vec3 to, float duration,
                                      Vec3 ctrlPtOffset) {
    // Needs no callback, since the caller can await the task and carry on after the landing.
    return CoCollectEffect(targetObj, from, to, duration, ctrlPtOffset, nullptr);
}

}  // namespace lune
