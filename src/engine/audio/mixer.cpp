/*
 * Plays short clips from memory on a set of voices, and one long clip as a stream. mStream
 * describes what should be playing whether or not a device is open, and ConnectStream turns it
 * into sound when a stream starts or the device opens. Close frees everything loaded but keeps an
 * unfinished stream's position, so a later Open goes on from there. Calls to the sound library go
 * through Mix(), which loads it on first use.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/base/error.h"
#include "engine/base/late_library.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace lune {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;

// The library is loaded at run time, so the game can also start on a machine that lacks it. A
// function called through Mix() needs its own line here.
struct MixerLibrary : LateLibrary {
    MixerLibrary() : LateLibrary("libSDL2_mixer-2.0.so.0") {}

    LATE_FUNCTION(Mix_AllocateChannels);
    LATE_FUNCTION(Mix_CloseAudio);
    LATE_FUNCTION(Mix_FadeInMusicPos);
    LATE_FUNCTION(Mix_FreeChunk);
    LATE_FUNCTION(Mix_FreeMusic);
    LATE_FUNCTION(Mix_GetMusicPosition);
    LATE_FUNCTION(Mix_GroupAvailable);
    LATE_FUNCTION(Mix_GroupOldest);
    LATE_FUNCTION(Mix_LoadMUS);
    LATE_FUNCTION(Mix_LoadWAV);
    LATE_FUNCTION(Mix_OpenAudio);
    LATE_FUNCTION(Mix_PauseMusic);
    LATE_FUNCTION(Mix_PlayChannel);
    LATE_FUNCTION(Mix_PlayingMusic);
    LATE_FUNCTION(Mix_ResumeMusic);
    LATE_FUNCTION(Mix_Volume);
    LATE_FUNCTION(Mix_VolumeMusic);
};

const MixerLibrary& Mix() {
    static const MixerLibrary library;
    return library;
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

void WarnUndecodable(const std::string& file) {
    Log::Warning(fmt::format("Cannot play {}: {}", file, SDL_GetError()));
}

}  // namespace

void Mixer::Free::operator()(Mix_Chunk* chunk) const {
    Mix().Mix_FreeChunk(chunk);
}

void Mixer::Free::operator()(Mix_Music* music) const {
    Mix().Mix_FreeMusic(music);
}

void Mixer::Open() {
    // The first use of Mix() is guarded, as loading may fail. Elsewhere it is called when the
    // device is open or when something was loaded with it.
    if (mOpen || !Guarded(Mix)) return;
    mOpen = Mix().Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0;
    if (!mOpen) {
        Log::Info(fmt::format("Playing without sound: {}", SDL_GetError()));
        return;
    }
    Mix().Mix_AllocateChannels(kVoices);
    ConnectStream();
}

void Mixer::Close() {
    if (!mOpen) return;
    // Paused music still counts as playing here, so it is kept as well. A stream that has ended is
    // forgotten, or it would start again at the next Open.
    if (mStream.music && Mix().Mix_PlayingMusic() != 0) {
        // The position has to be read before the music is freed.
        mStream.position = Mix().Mix_GetMusicPosition(mStream.music.get());
        mStream.music.reset();
    } else {
        mStream = {};
    }
    // Samples are converted for the device they were loaded on, and the next one may differ.
    for (auto& [path, clip] : mClips) clip.samples.reset();
    Mix().Mix_CloseAudio();
    mOpen = false;
}

void Mixer::SetSuspended(bool suspended) {
    // A paused device is still fed silence many times a second; only a closed one lets the program sleep.
    if (suspended) {
        // A second suspend finds the device closed already and must not forget that it was open
        // before the first.
        mReopen = mReopen || mOpen;
        Close();
    } else if (std::exchange(mReopen, false)) {
        Open();
    }
}

void Mixer::PlayOnce(std::string_view clipPath, float volume) {
    // The lookup precedes the check for a device, so a missing clip is reported on a silent
    // machine too.
    Clip& clip = FindClip(clipPath);
    if (!mOpen || clip.file.empty() || volume <= 0) return;
    if (!clip.samples) clip.samples.reset(Mix().Mix_LoadWAV(clip.file.c_str()));
    if (!clip.samples) {
        // Clearing the file makes later calls return early, so the warning comes once and decoding
        // is not tried again.
        WarnUndecodable(std::exchange(clip.file, {}));
        return;
    }
    constexpr int kAnyGroup = -1;
    int voice = Mix().Mix_GroupAvailable(kAnyGroup);
    // With all voices busy, the sound that has played longest gives way to the new one.
    if (voice < 0) voice = Mix().Mix_GroupOldest(kAnyGroup);
    Mix().Mix_Volume(voice, MixerVolume(volume));
    Mix().Mix_PlayChannel(voice, clip.samples.get(), 0);
}

void Mixer::StartStream(const AudioSource& owner, std::string_view clipPath, bool loop) {
    // Replacing the whole record frees the previous music, which halts it, and resets the pause
    // and the position.
    mStream = {.owner = &owner, .file = FindClip(clipPath).file, .loop = loop};
    ConnectStream();
}

void Mixer::StopStream(const AudioSource& owner) {
    if (mStream.owner == &owner) mStream = {};
}

void Mixer::SetStreamPaused(const AudioSource& owner, bool paused) {
    if (mStream.owner != &owner) return;
    mStream.paused = paused;
    // Without loaded music just the flag changes; ConnectStream applies it later.
    if (mStream.music) paused ? Mix().Mix_PauseMusic() : Mix().Mix_ResumeMusic();
}

void Mixer::UpdateStreamVolume(const AudioSource& owner) {
    if (mStream.owner == &owner && mStream.music) Mix().Mix_VolumeMusic(MixerVolume(owner.Volume()));
}

bool Mixer::IsStreaming(const AudioSource& source) const {
    if (mStream.owner != &source || mStream.file.empty() || mStream.paused) return false;
    // Without a device nothing can tell when a clip ends, so even one that does not loop counts as
    // playing until it is stopped or paused.
    return !mStream.music || Mix().Mix_PlayingMusic() != 0;
}

Mixer::Clip& Mixer::FindClip(std::string_view clipPath) {
    if (const auto known = mClips.find(clipPath); known != mClips.end()) return known->second;
    // The entry is made before the file is looked for, so a missing clip stays known, with an
    // empty file, and is reported once.
    Clip& clip = mClips[std::string(clipPath)];
    if (const std::string file = fmt::format("{}.ogg", clipPath); Assets::Exists(file)) {
        clip.file = Assets::PathOf(file);
    } else {
        // A sound that the game names and lacks is a fault of the game, which its tests must catch.
        Log::Error(fmt::format("No sound clip {}", clipPath));
    }
    return clip;
}

void Mixer::ConnectStream() {
    if (!mOpen || mStream.file.empty()) return;
    mStream.music.reset(Mix().Mix_LoadMUS(mStream.file.c_str()));
    if (!mStream.music) {
        WarnUndecodable(std::exchange(mStream.file, {}));
        return;
    }
    constexpr int kForever = -1;
    constexpr int kResumeFadeMilliseconds = 250;
    // Set before the start, so that the clip does not begin at the volume of the previous stream.
    UpdateStreamVolume(*mStream.owner);
    // The fade softens going on in mid-clip; a fresh start has none. The library reports a
    // position it cannot tell as -1, which max turns into the beginning.
    Mix().Mix_FadeInMusicPos(mStream.music.get(), mStream.loop ? kForever : 1,
                             mStream.position > 0 ? kResumeFadeMilliseconds : 0, std::max(mStream.position, 0.0));
    // Starting always plays, so a stream that was paused before the device closed has to be paused
    // again.
    SetStreamPaused(*mStream.owner, mStream.paused);
}

}  // namespace lune
