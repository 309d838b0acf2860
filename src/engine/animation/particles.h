#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/animation/particle_effect.h"
#include "engine/render/renderer.h"

namespace lune {

/// Plays a particle file (see docs/animation.md) in its node's space, so that it scales with the node.
/// Hiding the node clears it.
class Particles : public Renderer {
    REFLECTED(Particles, Renderer);

public:
    /// Starts the emitters over; particles in flight go on.
    void Play();
    /// Emits no more; particles in flight go on.
    void Stop() { mEmitting = false; }
    void Clear() { mParticles.clear(); }
    /// While it emits or any particle lives.
    bool IsPlaying() const { return mEmitting || !mParticles.empty(); }
    int Count() const { return static_cast<int>(mParticles.size()); }

    void Draw(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Late, so that a trail starts where this frame's tweens have put the node.
    void OnLateUpdate() override;

private:
    struct Particle {
        const Emitter* emitter;
        const SpriteFrame* sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        float life;
        float age;
    };

    float Pick(Emitter::Range range);
    template <class Item>
    const Item& PickFrom(const std::vector<Item>& items);
    void Emit(double from, double to, Vec2 cameFrom);
    void Spawn(const Emitter& emitter, Vec2 origin);

    std::string mFile;
    bool mPlaysWhenShown = false;

    const ParticleEffect* mEffect = nullptr;
    bool mEmitting = false;
    double mTime = 0;
    std::optional<Vec2> mLastWorldPosition;
    std::vector<Particle> mParticles;
    /// Its own, so that decoration takes no numbers from the game's stream.
    std::minstd_rand mChance{static_cast<std::minstd_rand::result_type>(InstanceId() * 7919)};
};

}  // namespace lune
