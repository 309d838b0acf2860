/*
 * Checks the state an audio source reports and the messages it logs, once with a driver that works
 * silently and once with none. The fixture chooses the driver, opens the audio system and gathers
 * log messages; the tests then steer one source and compare its state and the log.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "support/expected_error.h"

namespace lune {
namespace {

/// The parameter is SDL's audio driver: one that takes sound and drops it, and one that does not exist.
class AudioTest : public testing::TestWithParam<const char*> {
protected:
    // The driver name has to be in the environment before SDL opens its audio. The listener is
    // added afterwards, so messages from opening the device do not count against a test.
    AudioTest() {
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        Audio::Open();
        mListener = Log::AddListener([this](const LogEntry& entry) { mLog.push_back(entry.message); });
    }
    // The listener writes to mLog through `this`, so it is removed before the members go.
    ~AudioTest() override {
        Log::RemoveListener(mListener);
        Audio::Close();
    }

    // Member initializers run before the constructor's body, so the source exists before the audio
    // system is opened.
    Ref<AudioSource> mSource = Node::Create("Music")->Add<AudioSource>();
    std::vector<std::string> mLog;
    int mListener = 0;
};

TEST_P(AudioTest, MusicKeepsItsStateThroughTheBackground) {
    const auto visitBackground = [] {
        Audio::SetSuspended(true);
        Audio::SetSuspended(false);
    };
    mSource->SetClip("Audios/BGM");
    mSource->SetLoop(true);
    mSource->Play();
    mSource->PlayOnce("Audios/Button");
    visitBackground();
    mSource->PlayOnce("Audios/Button");
    EXPECT_TRUE(mSource->IsPlaying());

    mSource->Pause();
    // Coming back from the background must not restart what was paused by hand.
    visitBackground();
    EXPECT_FALSE(mSource->IsPlaying());
    mSource->Resume();
    EXPECT_TRUE(mSource->IsPlaying());

    mSource->Stop();
    // Resume undoes a pause, but it does not bring back a stopped clip.
    mSource->Resume();
    EXPECT_FALSE(mSource->IsPlaying());
    EXPECT_THAT(mLog, testing::IsEmpty());
}

TEST_P(AudioTest, AMissingClipPlaysNothingAndIsAnErrorOnce) {
    const ExpectedError missing("Audios/Missing");
    mSource->SetClip("Audios/Missing");
    mSource->Play();
    mSource->PlayOnce("Audios/Missing");
    EXPECT_FALSE(mSource->IsPlaying());
    // Three uses of the missing clip leave exactly one message.
    EXPECT_THAT(mLog, testing::ElementsAre(testing::HasSubstr("Audios/Missing")));
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, testing::Values("dummy", "absent"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace lune
