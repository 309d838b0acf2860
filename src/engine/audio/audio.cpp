/*
 * Passes device and clip calls straight to the one Mixer. The widget volume alone is kept here, as
 * given, and PlayWidgetSound reads it anew for each sound.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"

namespace lune {
namespace {

float gWidgetVolume = 1.0f;

}  // namespace

void Audio::Open() {
    Mixer::Inst().Open();
}

void Audio::Close() {
    Mixer::Inst().Close();
}

void Audio::SetSuspended(bool suspended) {
    Mixer::Inst().SetSuspended(suspended);
}

void Audio::PlayOnce(std::string_view clipPath, float volume) {
    Mixer::Inst().PlayOnce(clipPath, volume);
}

float Audio::WidgetVolume() {
    return gWidgetVolume;
}

void Audio::SetWidgetVolume(float volume) {
    gWidgetVolume = volume;
}

}  // namespace lune
