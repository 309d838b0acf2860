#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_tracks.h"
#include "engine/animation/skeleton_data.h"
#include "engine/reflect/event.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace lune {

/// A place on a skeleton that shows one attachment at a time.
class Slot {
public:
    explicit Slot(const SlotData& data) : mData(&data), mAttachment(data.shownAtRest) {}

    const std::string& Name() const { return mData->name; }
    /// What it shows whenever no animation says otherwise; null for nothing.
    const AttachmentPtr& GetAttachment() const { return mAttachment; }
    void SetAttachment(AttachmentPtr attachment) { mAttachment = std::move(attachment); }

private:
    const SlotData* mData;
    AttachmentPtr mAttachment;
};

/// Draws and animates a skeleton file (see docs/animation.md). Everything can be asked of it while it is hidden,
/// though time then stands still for it. An unknown name or track is an error.
class Skeleton : public Renderer {
    REFLECTED(Skeleton, Renderer);

public:
    /// Whether a file is named at all.
    bool HasData() const { return !mFile.empty(); }
    float Length(std::string_view name) const { return Find(name).length; }

    /// Replaces what the track (0 or 1) plays and has queued.
    void Play(int track, std::string_view name, bool loop);
    /// Starts `delay` seconds after the one before it started or, without a delay, when that one completes.
    void Queue(int track, std::string_view name, bool loop, float delay = 0);
    void ClearTrack(int track, float mixSeconds = 0);

    /// Empty for an empty track. A finished animation stays current and holds its last pose.
    std::string_view CurrentAnimation(int track) const;
    /// False once an animation has finished and nothing follows it.
    bool IsPlaying(int track) const;

    /// Stays through whatever is played. An empty name shows nothing.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    /// Null when there is none. It lasts as long as the skeleton.
    Slot* FindSlot(std::string_view name);

    /// Raised with the track and the name when an animation reaches its end, and at each lap of a loop.
    Event<int, std::string> onComplete;

    void Draw(Painter& painter) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Instance {
        const SkeletonData& data;
        AnimationTracks tracks;
        std::vector<Slot> slots;
    };
    struct PosedBone {
        Affine place;
        float alpha = 1;
    };

    Instance& Loaded() const;
    const Motion& Find(std::string_view name) const;
    void PoseBones(const Pose& pose);
    void DrawAttachment(Painter& painter, const Attachment& attachment, const Color& color, Blend blend);

    std::string mFile;
    std::string mFirstAnimation;
    bool mLoopsFirst = true;
    std::string mPart;

    mutable std::optional<Instance> mInstance;
    // Scratch, kept for its memory.
    std::vector<AnimationTracks::Completion> mCompletions;
    std::vector<PosedBone> mBones;
    std::vector<MeshVertex> mVertices;
};

}  // namespace lune
