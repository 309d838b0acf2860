#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/singleton.h"

namespace lune {

class AudioSource;

/// The device and the loaded clips behind Audio and AudioSource. It keeps track of the stream even without a device,
/// so that the game behaves the same with and without sound.
class Mixer : public Singleton<Mixer> {
public:
    void Open();
    void Close();
    void SetSuspended(bool suspended);

    void PlayOnce(std::string_view clipPath, float volume);

    /// Gives the one stream to `owner`. The other stream operations do nothing for a source that does not own it.
    void StartStream(const AudioSource& owner, std::string_view clipPath, bool loop);
    void StopStream(const AudioSource& owner);
    void SetStreamPaused(const AudioSource& owner, bool paused);
    void UpdateStreamVolume(const AudioSource& owner);
    bool IsStreaming(const AudioSource& source) const;

private:
    struct Free {
        void operator()(Mix_Chunk* chunk) const;
        void operator()(Mix_Music* music) const;
    };
    struct Clip {
        /// Empty when there is no such clip, or it cannot be decoded.
        std::string file;
        std::unique_ptr<Mix_Chunk, Free> samples;
    };
    struct Stream {
        const AudioSource* owner = nullptr;
        std::string file;
        bool loop = false;
        bool paused = false;
        /// Where to go on from when the device is next opened.
        double position = 0;
        std::unique_ptr<Mix_Music, Free> music;
    };

    Clip& FindClip(std::string_view clipPath);
    void ConnectStream();

    bool mOpen = false;
    bool mReopen = false;
    std::map<std::string, Clip, std::less<>> mClips;
    Stream mStream;
};

}  // namespace lune
