/*
 * Passes playback to the Mixer with this source as the stream's owner, so calls from a source that
 * has lost the stream have no effect on the new owner's clip.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/reflect/class_info.h"

namespace lune {

REGISTER_CLASS(AudioSource) {
    FIELD(mClip);
    FIELD(mLoop);
    FIELD(mVolume);
}

void AudioSource::SetVolume(float volume) {
    // Must be stored first: the mixer reads it back through Volume().
    mVolume = volume;
    Mixer::Inst().UpdateStreamVolume(*this);
}

void AudioSource::Play() {
    Mixer::Inst().StartStream(*this, mClip, mLoop);
}

void AudioSource::Stop() {
    Mixer::Inst().StopStream(*this);
}

void AudioSource::Pause() {
    Mixer::Inst().SetStreamPaused(*this, true);
}

void AudioSource::Resume() {
    Mixer::Inst().SetStreamPaused(*this, false);
}

bool AudioSource::IsPlaying() const {
    return Mixer::Inst().IsStreaming(*this);
}

void AudioSource::PlayOnce(std::string_view clipPath) const {
    Mixer::Inst().PlayOnce(clipPath, mVolume);
}

}  // namespace lune
