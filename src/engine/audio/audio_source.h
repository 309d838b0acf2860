#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace lune {

/// Plays one long clip, which can loop and pause, and any number of short ones over it.
///
/// The long clip is streamed and the device has one stream, so a source that starts playing stops any other.
class AudioSource : public Component {
    REFLECTED(AudioSource, Component);

public:
    /// The clip that Play starts, by asset path, such as "Audios/BGM".
    const std::string& Clip() const { return mClip; }
    void SetClip(std::string clipPath) { mClip = std::move(clipPath); }

    /// Takes effect at the next Play.
    void SetLoop(bool loop) { mLoop = loop; }

    /// From 0 to 1. The long clip follows at once; a short one keeps the volume that it started with.
    float Volume() const { return mVolume; }
    void SetVolume(float volume);

    /// Starts the clip from its beginning.
    void Play();
    void Stop();
    void Pause();
    /// Continues after Pause, and otherwise does nothing.
    void Resume();
    /// False while paused.
    bool IsPlaying() const;

    /// Plays a short clip once at this source's volume; such clips overlap freely.
    void PlayOnce(std::string_view clipPath) const;

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    std::string mClip;
    bool mLoop = false;
    float mVolume = 1.0f;
};

}  // namespace lune
