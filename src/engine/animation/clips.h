#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_tracks.h"
#include "engine/scene/component.h"

namespace lune {

class DataElement;
class Visual;

/// A clip file, shared by all the components that play it.
struct ClipSet {
    std::vector<std::string> paths;  ///< Of the nodes that its motions move.
    std::vector<Motion> motions;
    Pose rest;

    static constexpr std::string_view kRootTag = "clips";
    static ClipSet Read(const DataElement& root);
};

/// Plays the named clips of a file (see docs/animation.md) on its node and those below, one at a time.
/// A clip works from the pose in which it finds the nodes. An unknown name is an error.
class Clips : public Component {
    REFLECTED(Clips, Component);

public:
    /// From its start. A clip that does not loop leaves the nodes in its last pose.
    void Play(std::string_view name);
    /// Blends into the clip, unless it is playing already.
    void CrossFade(std::string_view name, float seconds = 0.3f);
    /// Puts the nodes back as the clip found them. Hiding the node does this too.
    void Stop();
    /// Only if that clip is the one playing.
    void Stop(std::string_view name);

    bool IsPlaying() const { return mTracks && mTracks->IsRunning(0); }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && mTracks->Current(0)->name == name; }
    float Length(std::string_view name) const { return Find(name).length; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

private:
    /// A node as the clip found it.
    struct Target {
        Ref<Node> node;
        Vec3 position;
        float angle;
        Vec3 scale;
        Ref<Visual> visual;
        float alpha;
    };

    const Motion& Find(std::string_view name) const;
    void Begin(const Motion& motion, float mixSeconds);
    void Show(const Pose& pose);

    std::string mFile;
    std::string mFirstClip;

    std::optional<AnimationTracks> mTracks;
    std::vector<Target> mTargets;
    Pose mShown;
    std::vector<AnimationTracks::Completion> mCompletions;
};

}  // namespace lune
