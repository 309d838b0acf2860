/*
 * Moves and draws the particles of an effect. Play sets the effect and starts the time at 0; then
 * each late update moves the living particles, removes the expired ones and spawns those due in
 * the time just passed. Draw makes a quad of each. Particles point into the effect's emitters and
 * sprites, so these must stay in place while particles live. Positions are kept before the
 * effect's scale, which is applied on drawing.
 */
#include "engine/animation/particles.h"

#include "engine/animation/data_element.h"
#include "engine/base/clock.h"
#include "engine/reflect/class_info.h"
#include "engine/render/painter.h"

namespace lune {
namespace {

// Shared by the emitters of one component, those listed first taking the room first. Births beyond
// it are dropped and not made up later.
constexpr size_t kMaxParticles = 2000;

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

/// How many particles an emitter has given by a time since it was played.
double EmittedBy(const Emitter& emitter, double time) {
    time -= emitter.delay;
    if (time <= 0) return 0;
    if (!emitter.loop) time = std::min<double>(time, emitter.duration);
    // A running total, with a burst at the start of each round. With a burst of 5, a rate of 10
    // and a duration of 2, time 2.5 gives 10 + 25 = 35 if looping; otherwise time stops at 2, for
    // 5 + 20 = 25.
    return emitter.burst * std::ceil(time / emitter.duration) + std::floor(emitter.rate * time);
}

}  // namespace

REGISTER_CLASS(Particles) {
    type.Field("file", &Self::mFile).Field("play", &Self::mPlaysWhenShown);
}

void Particles::Play() {
    mEffect = &LoadAnimationFile<ParticleEffect>(mFile);
    mEmitting = true;
    mTime = 0;
}

void Particles::OnEnable() {
    Renderer::OnEnable();
    if (mPlaysWhenShown) Play();
}

void Particles::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

void Particles::OnLateUpdate() {
    // Forgetting the position while idle keeps a later trail from reaching back to where the node
    // last played. Past this line mEffect is set, since emitting and particles both begin with
    // Play.
    if (!IsPlaying()) return mLastWorldPosition.reset();
    const Affine toWorld = Owner().ToWorld() * Affine::From(Vec2(0), 0, mEffect->scale);
    // The node's previous place seen from its present one: after a move of 10 to the right,
    // unturned and unscaled, it is (-10, 0). Added to a trail's particles, it makes up for the
    // node's move and leaves them behind in the world.
    const Vec2 cameFrom = mLastWorldPosition ? toWorld.Inverse().Apply(*mLastWorldPosition) : Vec2(0);
    mLastWorldPosition = toWorld.origin;

    const float seconds = Time::Delta();
    for (Particle& particle : mParticles) {
        const Emitter& emitter = *particle.emitter;
        particle.age += seconds;
        // Dividing by the drag, rather than subtracting it, slows without turning the particle
        // round, however long the frame. A drag of 2 over half a second halves the speed.
        particle.velocity = (particle.velocity + emitter.gravity * seconds) / (1 + emitter.drag * seconds);
        particle.position += particle.velocity * seconds + (emitter.trail ? cameFrom : Vec2(0));
        particle.angle += particle.spin * seconds;
    }
    // Before emitting, so that the expired ones make room under the limit.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (mEmitting) Emit(mTime, mTime + seconds, cameFrom);
    mTime += seconds;
}

void Particles::Emit(double from, double to, Vec2 cameFrom) {
    // Set again below by an emitter that loops or has time left, so the effect ends by itself once
    // none has.
    mEmitting = false;
    for (const Emitter& emitter : mEffect->emitters) {
        // The difference of two totals carries fractions over from frame to frame, so a low rate
        // still emits at a high frame rate.
        const int count = static_cast<int>(EmittedBy(emitter, to) - EmittedBy(emitter, from));
        for (int i = 0; i < count && mParticles.size() < kMaxParticles; ++i) {
            // Spread along the way that the node came, a fast trail has no gaps.
            Spawn(emitter, emitter.trail ? cameFrom * Pick({0, 1}) : Vec2(0));
        }
        mEmitting = mEmitting || emitter.loop || to < emitter.delay + emitter.duration;
    }
}

float Particles::Pick(Emitter::Range range) {
    return Lerp(range.low, range.high, static_cast<float>(mChance()) / static_cast<float>(std::minstd_rand::max()));
}

template <class Item>
const Item& Particles::PickFrom(const std::vector<Item>& items) {
    return items[mChance() % items.size()];
}

void Particles::Spawn(const Emitter& emitter, Vec2 origin) {
    // Offset and speed share one heading, so with a radius particles start on a ring and fly
    // outwards.
    const Vec2 heading = Heading(Pick(emitter.direction));
    const Vec2 scatter = emitter.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    const SpriteFrame& sprite = PickFrom(emitter.sprites);
    const float size = Pick(emitter.size);
    mParticles.push_back({.emitter = &emitter,
                          .sprite = &sprite,
                          .color = PickFrom(emitter.colors),
                          .position = origin + emitter.position + scatter + heading * Pick(emitter.radius),
                          .velocity = heading * Pick(emitter.speed),
                          .size = size > 0 ? size : sprite.size.x,
                          .angle = Pick(emitter.angle),
                          .spin = Pick(emitter.spin),
                          .life = Pick(emitter.life),
                          .age = 0});
}

void Particles::Draw(Painter& painter) {
    for (const Particle& particle : mParticles) {
        const Emitter& emitter = *particle.emitter;
        const SpriteFrame& sprite = *particle.sprite;
        // A life of 0 counts as finished, which avoids 0 / 0.
        const float share = particle.life > 0 ? particle.age / particle.life : 1;
        const float course =
            emitter.align ? std::atan2(particle.velocity.y, particle.velocity.x) / kRadiansPerDegree : 0;
        // The size is a width and the height follows the sprite's shape: 64 by 32 at size 16
        // becomes 16 by 8.
        const Vec2 size = sprite.size / sprite.size.x * particle.size * emitter.grow.At(share);
        const Affine place = Affine::From(particle.position, particle.angle + course, size);
        const Color color = particle.color.WithAlpha(particle.color.a * Clamp01(emitter.fade.At(share)));
        // Taking off a half centres the quad on the particle. The effect's scale comes last and so
        // stretches positions as well, matching the transform in OnLateUpdate.
        const auto corner = [&](Vec2 at) {
            return MeshVertex{place.Apply(at - 0.5f) * mEffect->scale, sprite.uv.min + at * sprite.uv.Size(), color};
        };
        const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
        painter.Use(sprite.texture.get(), GetMaterial().get(), emitter.additive ? Blend::Additive : Blend::Normal);
        painter.DrawQuad(corners);
    }
}

}  // namespace lune
