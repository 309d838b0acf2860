#include "engine/audio/mixer.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace lune {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

void WarnUndecodable(const std::string& file) {
    Log::Warning(fmt::format("Cannot play {}: {}", file, Mix_GetError()));
}

}  // namespace

void Mixer::Open() {
    if (mOpen) return;
    mOpen = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0;
    if (!mOpen) {
        Log::Info(fmt::format("Playing without sound: {}", Mix_GetError()));
        return;
    }
    Mix_AllocateChannels(kVoices);
    ConnectStream();
}

void Mixer::Close() {
    if (!mOpen) return;
    if (mStream.music && Mix_PlayingMusic() != 0) {
        mStream.position = Mix_GetMusicPosition(mStream.music.get());
        mStream.music.reset();
    } else {
        mStream = {};
    }
    // Samples are converted for the device they were loaded on, and the next one may differ.
    for (auto& [path, clip] : mClips) clip.samples.reset();
    Mix_CloseAudio();
    mOpen = false;
}

void Mixer::SetSuspended(bool suspended) {
    // A paused device is still fed silence many times a second; only a closed one lets the program sleep.
    if (suspended) {
        mReopen = mReopen || mOpen;
        Close();
    } else if (std::exchange(mReopen, false)) {
        Open();
    }
}

void Mixer::PlayOnce(std::string_view clipPath, float volume) {
    Clip& clip = FindClip(clipPath);
    if (!mOpen || clip.file.empty() || volume <= 0) return;
    if (!clip.samples) clip.samples.reset(Mix_LoadWAV(clip.file.c_str()));
    if (!clip.samples) {
        WarnUndecodable(std::exchange(clip.file, {}));
        return;
    }
    constexpr int kAnyGroup = -1;
    int voice = Mix_GroupAvailable(kAnyGroup);
    if (voice < 0) voice = Mix_GroupOldest(kAnyGroup);
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, clip.samples.get(), 0);
}

void Mixer::StartStream(const AudioSource& owner, std::string_view clipPath, bool loop) {
    mStream = {.owner = &owner, .file = FindClip(clipPath).file, .loop = loop};
    ConnectStream();
}

void Mixer::StopStream(const AudioSource& owner) {
    if (mStream.owner == &owner) mStream = {};
}

void Mixer::SetStreamPaused(const AudioSource& owner, bool paused) {
    if (mStream.owner != &owner) return;
    mStream.paused = paused;
    if (mStream.music) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::UpdateStreamVolume(const AudioSource& owner) {
    if (mStream.owner == &owner && mStream.music) Mix_VolumeMusic(MixerVolume(owner.Volume()));
}

bool Mixer::IsStreaming(const AudioSource& source) const {
    if (mStream.owner != &source || mStream.file.empty() || mStream.paused) return false;
    return !mStream.music || Mix_PlayingMusic() != 0;
}

Mixer::Clip& Mixer::FindClip(std::string_view clipPath) {
    if (const auto known = mClips.find(clipPath); known != mClips.end()) return known->second;
    Clip& clip = mClips[std::string(clipPath)];
    if (const std::string file = fmt::format("{}.ogg", clipPath); Assets::Exists(file)) {
        clip.file = Assets::PathOf(file);
    } else {
        Log::Warning(fmt::format("No sound clip {}", clipPath));
    }
    return clip;
}

void Mixer::ConnectStream() {
    if (!mOpen || mStream.file.empty()) return;
    mStream.music.reset(Mix_LoadMUS(mStream.file.c_str()));
    if (!mStream.music) {
        WarnUndecodable(std::exchange(mStream.file, {}));
        return;
    }
    constexpr int kForever = -1;
    constexpr int kResumeFadeMilliseconds = 250;
    UpdateStreamVolume(*mStream.owner);
    Mix_FadeInMusicPos(mStream.music.get(), mStream.loop ? kForever : 1,
                       mStream.position > 0 ? kResumeFadeMilliseconds : 0, std::max(mStream.position, 0.0));
    SetStreamPaused(*mStream.owner, mStream.paused);
}

}  // namespace lune
