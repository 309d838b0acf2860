/*
 * Animates nodes with tweens that run beside the waiting task. Where something must be put back or
 * removed, a scope guard or a delayed call does it.
 */
#include "levels/logic/node_effects.h"

#include "engine/animation/particles.h"
#include "engine/base/scope_exit.h"
#include "engine/tween/tween.h"

namespace lune {

Task ShakeSideways(Ref<Node> node, float reach, float legSeconds, float seconds) {
    const Vec3 home = node->LocalPosition();
    const ScopeExit putBack([&] {
        // With the default times, 0.35 s is two and a half legs of 0.14 s, so the rocking is cut
        // off in mid-leg. The tween has to stop before the position is restored.
        Tween::Stop(node, Tween::Kind::Position);
        if (node) node->SetLocalPosition(home);
    });
    const Vec3 side(reach, 0, 0);
    Tween::Move(node, legSeconds, home + side).From(home - side).PingPong();
    co_await Seconds(seconds);
}

Task BlinkOnce(Ref<Node> frame) {
    constexpr float kFadeSeconds = 0.2f;
    constexpr float kShownSeconds = 1.7f;
    Tween::Fade(frame, kFadeSeconds, 1);
    // The wait includes the fade-in, which leaves 1.5 s at full opacity.
    co_await Seconds(kShownSeconds);
    Tween::Fade(frame, kFadeSeconds, 0);
}

Ref<Node> FlyParticles(const Ref<Node>& effect, const Ref<Node>& parent, Vec3 from, Vec3 to, float seconds) {
    constexpr float kLingerSeconds = 0.2f;
    Ref<Node> copy = Node::Instantiate(effect, parent);
    copy->ResetPose();
    copy->SetActive(true);
    const auto systems = copy->GetAllInChildren<Particles>();
    for (const Ref<Particles>& particles : systems) particles->Play();
    Tween::MoveInWorld(copy, seconds, to).From(from);
    // The first particle system carries the timer, so the effect needs at least one.
    At(systems, 0)->Invoke("Vanish", seconds + kLingerSeconds, [copy] { copy->Destroy(); });
    return copy;
}

}  // namespace lune
