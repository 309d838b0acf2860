/*
 * Runs motions against a clock and combines them into one pose. Play and Queue decide what a track
 * holds, Advance moves the clocks, reports completions and starts queued motions, and CurrentPose
 * rebuilds the pose when it has been marked stale. Both tracks share a single blend, which fades
 * the whole pose from a snapshot taken when a motion starts.
 */
#include "engine/animation/animation_tracks.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"

namespace lune {
namespace {

size_t Checked(int track) {
    if (track < 0 || track >= AnimationTracks::kTrackCount)
        throw Error(fmt::format("there is no animation track {}", track));
    return static_cast<size_t>(track);
}

}  // namespace

void AnimationTracks::Play(int track, const Motion* motion, bool loop, float mixSeconds) {
    Track& chosen = mTracks[Checked(track)];
    chosen.queue.clear();
    Begin(chosen, {motion, loop, 0, mixSeconds}, 0);
}

void AnimationTracks::Queue(int track, const Motion& motion, bool loop, float delay, float mixSeconds) {
    // An empty track has no earlier start to measure the delay from, so the motion begins at once.
    if (!Current(track)) return Play(track, &motion, loop, mixSeconds);
    mTracks[Checked(track)].queue.push_back({&motion, loop, delay, mixSeconds});
}

const Motion* AnimationTracks::Current(int track) const {
    return mTracks[Checked(track)].entry.motion;
}

bool AnimationTracks::IsRunning(int track) const {
    const Track& chosen = mTracks[Checked(track)];
    return chosen.entry.motion && (chosen.entry.loop || !chosen.completed || !chosen.queue.empty());
}

void AnimationTracks::Begin(Track& track, const Entry& entry, float time) {
    // A skeleton's very first motion has nothing to blend from.
    const bool showsMotion = std::ranges::any_of(mTracks, [](const Track& each) { return each.entry.motion; });
    if (entry.mixSeconds > 0 && showsMotion) {
        // The snapshot must be taken before the entry is replaced. It includes any blend still
        // under way, so an interrupted blend goes on from what was visible.
        mMixFrom = CurrentPose();
        mMixSeconds = entry.mixSeconds;
        mMixTime = 0;
    }
    track.entry = entry;
    track.time = time;
    track.completed = false;
    mPoseIsStale = true;
}

void AnimationTracks::Advance(float seconds, std::vector<Completion>& completions) {
    // Tested before the time is added, so that the step which ends the blend still rebuilds the
    // pose without it.
    if (mMixTime < mMixSeconds) mPoseIsStale = true;
    mMixTime += seconds;

    for (int number = 0; number < kTrackCount; ++number) {
        if (!IsRunning(number)) continue;
        Track& track = mTracks[Checked(number)];
        const float length = track.entry.motion->length;
        const auto laps = [length](float time) { return length > 0 ? std::floor(time / length) : 0; };
        const float before = track.time;
        track.time += seconds;
        mPoseIsStale = true;

        // A loop completes when its lap number rises: with a length of 2, going from 1.9 to 2.1 is
        // one completion. A step across several laps still counts once. A loop of no length
        // completes a single time, like a plain motion.
        const bool completes =
            track.entry.loop && length > 0 ? laps(track.time) > laps(before) : !track.completed && track.time >= length;
        if (completes) {
            track.completed = true;
            completions.push_back({number, track.entry.motion});
        }
        if (track.queue.empty()) {
            // Keeps the precision of a loop that runs for hours.
            if (track.entry.loop) track.time -= laps(track.time) * length;
            continue;
        }
        // A copy, because erasing the front of the queue would leave a reference to it dangling.
        const Entry next = track.queue.front();
        const float due = next.delay > 0 ? next.delay : length;
        if (track.time >= due) {
            track.queue.erase(track.queue.begin());
            // The overshoot carries over: due at 2 and reached at 2.03, the next motion starts at
            // 0.03. The cap stops a motion whose due time had passed before it was queued from
            // skipping its opening.
            Begin(track, next, std::min(track.time - due, seconds));
        }
    }
}

const Pose& AnimationTracks::CurrentPose() {
    if (!mPoseIsStale) return mPose;
    mPoseIsStale = false;
    mPose = *mRest;
    for (const Track& track : mTracks) {
        const Motion* motion = track.entry.motion;
        if (!motion) continue;
        const bool wraps = track.entry.loop && motion->length > 0;
        motion->Apply(wraps ? std::fmod(track.time, motion->length) : std::min(track.time, motion->length), *mRest,
                      mPose);
    }
    if (mMixTime < mMixSeconds) BlendFrom(mMixFrom, Eased(Easing::Smooth, mMixTime / mMixSeconds), mPose);
    return mPose;
}

}  // namespace lune
