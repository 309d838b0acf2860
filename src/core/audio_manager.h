#pragma once

#include <string>

#include "core/game/module.h"
#include "core/mono.h"

namespace lune {

class AudioSource;

/// Plays the music and the sounds, by name, and keeps their two volumes. A name without a clip plays nothing.
class QZVAudioManager : public QZVMono, public QZVIModule {
    REFLECTED(QZVAudioManager, QZVMono);

public:
    static QZVAudioManager& Inst();

    Task OnInit() override;

    /// Loops the clip. Asking for the one last asked for does nothing.
    void PlayBGM(const std::string& bgmName);
    void StopBGM();
    void PauseBGM();
    void ResumeBGM();
    void PlaySound(const std::string& soundName);

    /// Both apply the volume and save it.
    void SetBgmVolume(float volume);
    void SetSoundVolume(float volume);
    bool isMusicEnable() const { return mBGMVolume > 0; }
    bool isSoundEnable() const { return mSoundVolume > 0; }

    float ReadBGMVolume() const;
    float ReadSoundVolume() const;
    void SaveBGMVolume(float volume);
    void SaveSoundVolume(float volume);

    /// Draws the install's music index, from 1 to 5, or reads the one drawn before.
    void initBGM();
    int GetBGMIdx() const { return mBGMIdx; }

private:
    static constexpr const char* mResourcePath = "Audios/";
    static constexpr const char* BGM_VOLUME_KEY = "BGMVolume";
    static constexpr const char* SOUND_VOLUME_KEY = "SoundVolume";
    static constexpr const char* KEY_BACKGROUND_MUSIC_IDX = "BackgroundMusicIdx";

    Ref<AudioSource> mBGMSource;
    Ref<AudioSource> mSoundSource;
    float mBGMVolume = 1;
    float mSoundVolume = 1;
    std::string mCurBGMName;
    int mBGMIdx = 1;
};

}  // namespace lune
