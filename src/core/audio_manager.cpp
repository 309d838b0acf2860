/*
 * Plays music and sounds through two audio sources on one node, and keeps their volumes in the
 * store. OnInit reads the saved volumes and adds the sources, so it must have run before any call
 * that plays, pauses or changes a volume. From then on the volume fields hold the current values,
 * and the setters write each change back.
 */
#include "core/audio_manager.h"

#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "ui/settings/volume_def.h"

namespace lune {

REGISTER_CLASS(QZVAudioManager) {}

QZVAudioManager& QZVAudioManager::Inst() {
    static Ref<QZVAudioManager> instance;
    // The first call makes the node and the component; later calls return the same one.
    if (!instance) instance = Node::Create("AudioManager")->Add<QZVAudioManager>();
    return *instance;
}

Task QZVAudioManager::OnInit() {
    mBGMVolume = ReadBGMVolume();
    mSoundVolume = ReadSoundVolume();
    Audio::SetWidgetVolume(mSoundVolume);
    mBGMSource = Owner().Add<AudioSource>();
    mSoundSource = Owner().Add<AudioSource>();
    co_return;
}

void QZVAudioManager::PlayBGM(const std::string& bgmName) {
    if (bgmName == mCurBGMName) return;
    mBGMSource->SetClip(mResourcePath + bgmName);
    mBGMSource->SetLoop(true);
    mBGMSource->SetVolume(mBGMVolume);
    mBGMSource->Play();
    // Remembered for the test at the top, which keeps a repeated request from starting the music
    // over.
    mCurBGMName = bgmName;
}

void QZVAudioManager::StopBGM() {
    if (mBGMSource->IsPlaying()) mBGMSource->Stop();
}

void QZVAudioManager::PauseBGM() {
    if (mBGMSource->IsPlaying()) mBGMSource->Pause();
}

void QZVAudioManager::ResumeBGM() {
    mBGMSource->Resume();
}

void QZVAudioManager::PlaySound(const std::string& soundName) {
    // Set again before each sound, so the source always plays at the volume last chosen.
    mSoundSource->SetVolume(mSoundVolume);
    mSoundSource->PlayOnce(mResourcePath + soundName);
}

void QZVAudioManager::SetBgmVolume(float volume) {
    mBGMVolume = volume;
    mBGMSource->SetVolume(volume);
    SaveBGMVolume(volume);
}

void QZVAudioManager::SetSoundVolume(float volume) {
    mSoundVolume = volume;
    mSoundSource->SetVolume(volume);
    // Widgets' sounds have a volume of their own in the engine, which must follow this one.
    Audio::SetWidgetVolume(volume);
    SaveSoundVolume(volume);
}

float QZVAudioManager::ReadBGMVolume() const {
    return Store().getFloatDataByKey(BGM_VOLUME_KEY, QZVVolumeDef::DEFUALT_BGM_VOLUME);
}

float QZVAudioManager::ReadSoundVolume() const {
    return Store().getFloatDataByKey(SOUND_VOLUME_KEY, QZVVolumeDef::DEFUALT_SOUND_VOLUME);
}

void QZVAudioManager::SaveBGMVolume(float volume) {
    Store().setFloatDataByKey(BGM_VOLUME_KEY, volume);
}

void QZVAudioManager::SaveSoundVolume(float volume) {
    Store().setFloatDataByKey(SOUND_VOLUME_KEY, volume);
}

void QZVAudioManager::initBGM() {
    mBGMIdx = Store().getIntDataByKey(KEY_BACKGROUND_MUSIC_IDX);
    if (mBGMIdx > 0) return;
    // Five equal weights, and the added 1 makes the range 1 to 5, so that a stored index passes
    // the test above on the next run.
    mBGMIdx = QZVHelper::GetRandomByWeight({1, 1, 1, 1, 1}) + 1;
    Store().setIntDataByKey(KEY_BACKGROUND_MUSIC_IDX, mBGMIdx);
}

}  // namespace lune
