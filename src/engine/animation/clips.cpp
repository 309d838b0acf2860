/*
 * Plays clips from a shared file on top of the pose that the nodes had when playing began.
 * ClipSet::Read numbers the node paths, and that number is the common index into the pose, the
 * targets and the values last shown. Begin captures the nodes and starts a motion on track 0,
 * OnUpdate advances it, and Show writes what has changed.
 */
#include "engine/animation/clips.h"

#include "engine/animation/data_element.h"
#include "engine/animation/motion_reader.h"
#include "engine/base/clock.h"
#include "engine/reflect/class_info.h"
#include "engine/render/visual.h"

namespace lune {

ClipSet ClipSet::Read(const DataElement& root) {
    root.Allow("");
    ClipSet set;
    // Gives a path its index on first use, so that clips of one file which name the same node
    // share its entry in the pose.
    const auto find = [&set](std::string_view name, Property property) {
        // Relies on the order of Property: Show writes nothing that comes after Alpha.
        if (property > Property::Alpha) throw Error("a clip moves, turns, scales and fades, and no more");
        const std::string path(name == "self" ? "." : name);
        if (std::ranges::count(set.paths, path) == 0) set.paths.push_back(path);
        return static_cast<size_t>(std::ranges::find(set.paths, path) - set.paths.begin());
    };
    const MotionTargets targets{find, [](size_t, Property property) { return Channels()[property]; }, nullptr};
    for (const DataElement& child : root.Children()) {
        if (child.Tag() != "animation") child.FailAsMisplaced();
        ReadMotion(child, targets, set.motions);
    }
    // Sized last, since the paths still grow while motions are read.
    set.rest.resize(set.paths.size());
    return set;
}

REGISTER_CLASS(Clips) {
    type.Field("file", &Self::mFile).Field("play", &Self::mFirstClip);
}

const Motion& Clips::Find(std::string_view name) const {
    const Motion* motion = FindMotion(LoadAnimationFile<ClipSet>(mFile).motions, name);
    if (!motion) throw Error(fmt::format("'{}' has no clip '{}'", mFile, name));
    return *motion;
}

void Clips::Play(std::string_view name) {
    Begin(Find(name), 0);
}

void Clips::CrossFade(std::string_view name, float seconds) {
    if (!IsPlaying(name)) Begin(Find(name), seconds);
}

void Clips::Begin(const Motion& motion, float mixSeconds) {
    // Nodes are captured only when nothing is running. A clip that interrupts another keeps the
    // base already captured; taking the half-moved pose instead would make offsets pile up. Fresh
    // tracks show no motion yet, so a clip started from here does not blend, whatever mixSeconds
    // says.
    if (!IsPlaying()) {
        const auto& set = LoadAnimationFile<ClipSet>(mFile);
        mTracks.emplace(set.rest);
        mShown = set.rest;
        mTargets.clear();
        for (const std::string& path : set.paths) {
            // One file serves many templates, which need not have the nodes of all its clips.
            const Ref<Node> node = Owner().Find(path);
            // The owner merely fills the fields for a missing node. The entry is still needed to
            // keep the indices aligned, and Show skips it.
            const Node& posed = node ? *node : Owner();
            const Ref<Visual> visual = posed.Get<Visual>();
            mTargets.push_back({node, posed.LocalPosition(), posed.LocalAngle(), posed.LocalScale(), visual,
                                visual ? visual->Alpha() : 1});
        }
    }
    mTracks->Play(0, &motion, motion.loops, mixSeconds);
    Show(mTracks->CurrentPose());
}

void Clips::Stop() {
    // A clip that has run out no longer counts as playing, so its last pose stays.
    if (!IsPlaying()) return;
    mTracks->Play(0, nullptr, false, 0);
    Show(LoadAnimationFile<ClipSet>(mFile).rest);
}

void Clips::Stop(std::string_view name) {
    if (IsPlaying(name)) Stop();
}

void Clips::OnEnable() {
    // Read now, so that a missing file shows at once rather than when some rare clip is first played.
    if (!mFile.empty()) LoadAnimationFile<ClipSet>(mFile);
    if (!mFirstClip.empty() && !IsPlaying()) Play(mFirstClip);
}

void Clips::OnUpdate() {
    if (!IsPlaying()) return;
    mCompletions.clear();
    mTracks->Advance(Time::Delta(), mCompletions);
    Show(mTracks->CurrentPose());
}

void Clips::Show(const Pose& pose) {
    for (size_t i = 0; i < mTargets.size(); ++i) {
        const Target& target = mTargets[i];
        const Channels& now = pose[i];
        const Channels before = std::exchange(mShown[i], now);
        if (!target.node) continue;
        // What the clip does not change is left to other code.
        if (now.Offset() != before.Offset()) target.node->SetLocalPosition(target.position + Vec3(now.Offset(), 0));
        if (now.Scale() != before.Scale()) target.node->SetLocalScale(target.scale * Vec3(now.Scale(), 1));
        if (now[Property::Angle] != before[Property::Angle])
            target.node->SetLocalAngle(target.angle + now[Property::Angle]);
        if (now[Property::Alpha] != before[Property::Alpha] && target.visual) {
            // Relative to the captured alpha: 0.8 with a clip value of 0.5 shows 0.4.
            target.visual->SetAlpha(target.alpha * now[Property::Alpha]);
        }
    }
}

}  // namespace lune
