#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/reflect/args.h"
#include "engine/scene/ref.h"
#include "engine/tween/easing.h"

namespace lune {

class Node;

/// Moves one value of a node to a target over time: `Tween::Scale(node, 0.2f, 1.1f).From(0).Ease(Easing::Back);`
///
/// A node has one tween of each kind, so a later one replaces the earlier. A tween is linear and starts from the
/// present value unless told otherwise. It needs no owner: it runs on hidden nodes too, and ends with its node.
class Tween {
public:
    enum class Kind { Position, Scale, Angle, Alpha, CameraSize, Travel };

    static Tween Move(const Ref<Node>& node, float seconds, Vec3 localPosition);
    static Tween MoveInWorld(const Ref<Node>& node, float seconds, Vec3 worldPosition);
    static Tween Scale(const Ref<Node>& node, float seconds, Vec3 scale);
    static Tween Scale(const Ref<Node>& node, float seconds, float scale) { return Scale(node, seconds, Vec3(scale)); }
    /// Through all the degrees in between: from 0 to 720 is two turns.
    static Tween Rotate(const Ref<Node>& node, float seconds, float degrees);
    /// Fades the node's widget, panel or renderer, and so all below it. A bare node is given an empty widget.
    static Tween Fade(const Ref<Node>& node, float seconds, float alpha);
    /// For a node with a camera.
    static Tween Zoom(const Ref<Node>& node, float seconds, float orthographicSize);
    /// From the world position of one node to that of another, following both as they move.
    static Tween Travel(const Ref<Node>& node, float seconds, const Ref<Node>& from, const Ref<Node>& to);

    /// These leave the value where it is and call nothing back. A dead or empty handle has no tweens.
    static void Stop(const Ref<Node>& node, Kind kind);
    static void StopAll(const Ref<Node>& node);
    static bool IsRunning(const Ref<Node>& node, Kind kind);

    /// Sets the value at once, even before a delay.
    Tween From(Vec3 value) const;
    Tween From(float value) const { return From(Vec3(value)); }
    Tween Delay(float seconds) const;
    Tween Ease(Easing easing) const;
    /// These two run until stopped; the duration is that of one leg.
    Tween Loop() const;
    Tween PingPong() const;
    /// Not called for a tween that is stopped or replaced.
    Tween OnFinished(Callback callback) const;

    /// Brings every tween up to the present game time; once a frame.
    static void UpdateAll();

private:
    explicit Tween(std::uint64_t id) : mId(id) {}

    std::uint64_t mId;
};

}  // namespace lune
