#pragma once

#include <string_view>

namespace lune {

/// The sound device. Until it is opened, and on a machine without one, everything plays silently.
///
/// Clips are named by their asset path without the extension, such as "Audios/BGM". A path without a clip plays
/// nothing and is warned about once.
class Audio {
public:
    Audio() = delete;

    static void Open();
    static void Close();

    /// Gives the device back while the game is in the background: short clips end, and the long one waits.
    static void SetSuspended(bool suspended);

    /// Plays a clip once, over whatever else is playing. The volume runs from 0 to 1.
    static void PlayOnce(std::string_view clipPath, float volume);

    /// The volume at which widgets play their sounds, such as a button's click. It starts at 1.
    static float WidgetVolume();
    static void SetWidgetVolume(float volume);
    static void PlayWidgetSound(std::string_view clipPath) { PlayOnce(clipPath, WidgetVolume()); }
};

}  // namespace lune
