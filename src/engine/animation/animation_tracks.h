#pragma once

#include <array>
#include <vector>

#include "engine/animation/motion.h"

namespace lune {

/// Plays motions on two tracks, each with a queue, and works out the resulting pose. The upper track overrides the
/// properties that it moves. A bad track number raises an error.
class AnimationTracks {
public:
    static constexpr int kTrackCount = 2;

    /// A motion that has reached its end, or the end of a lap.
    struct Completion {
        int track;
        const Motion* motion;
    };

    /// `rest` and every motion played must outlive the tracks.
    explicit AnimationTracks(const Pose& rest) : mRest(&rest), mPose(rest), mMixFrom(rest) {}

    /// Replaces what the track plays and has queued; null empties it.
    void Play(int track, const Motion* motion, bool loop, float mixSeconds);
    /// Starts `delay` seconds after the one before it started, or, without a delay, when that one completes.
    void Queue(int track, const Motion& motion, bool loop, float delay, float mixSeconds);

    /// Null on an empty track. A finished motion stays, holding its last pose.
    const Motion* Current(int track) const;
    /// False once a motion has finished and nothing follows it.
    bool IsRunning(int track) const;

    void Advance(float seconds, std::vector<Completion>& completions);
    const Pose& CurrentPose();

private:
    struct Entry {
        const Motion* motion = nullptr;
        bool loop = false;
        float delay = 0;
        float mixSeconds = 0;
    };
    struct Track {
        Entry entry;
        float time = 0;
        bool completed = false;
        std::vector<Entry> queue;
    };

    void Begin(Track& track, const Entry& entry, float time);

    const Pose* mRest;
    Pose mPose;
    Pose mMixFrom;
    float mMixSeconds = 0;
    float mMixTime = 0;
    bool mPoseIsStale = false;
    std::array<Track, kTrackCount> mTracks;
};

}  // namespace lune
