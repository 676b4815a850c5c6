/*
 * Opens the SDL mixer as the game's audio backend and checks voices on it, then checks the
 * fallback when no device can be opened. The SDL_AUDIODRIVER variable picks the driver and has to
 * be set before Open. While the returned device lives, Audio::Backend() is the mixer; after its
 * release, or a failed Open, it is the null backend.
 */
#include "platform/sdl/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/base/Log.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;
using platform::sdl::MixerAudioBackend;

// SDL's own "dummy" driver is a sound device that needs no hardware, so CI can run these.
class MixerAudioBackendTest : public PlatformTest {
protected:
    // The variable belongs to the whole process, so it is cleared here to keep it from reaching
    // later tests, even when an assertion ends a test early.
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        PlatformTest::TearDown();
    }
};

TEST_F(MixerAudioBackendTest, VoicesSoundOnTheDeviceForExactlyTheirClipsLength) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = MixerAudioBackend::Open();
    ASSERT_NE(device, nullptr);
    auto* mixer = dynamic_cast<MixerAudioBackend*>(&Audio::Backend());
    ASSERT_NE(mixer, nullptr);

    auto clip = AudioClip::Load("Sound/Click/ClickBtn");
    ASSERT_NE(clip, nullptr);
    uint64_t voice = mixer->Start(clip, Audio::Now(), 0.0f, false, 1.0f);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    EXPECT_TRUE(mixer->IsAudible(voice));
    mixer->SetPaused(voice, true);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    mixer->SetPaused(voice, false);
    // The division is cut to whole frames and two are added to pass the end: a 0.12 second clip
    // gives 2 + 2 = 4 frames, or 0.2 seconds.
    StepFrames(static_cast<int>(clip->Length() / 0.05f) + 2, 0.05f);
    EXPECT_FALSE(mixer->IsPlaying(voice));  // the same clock as headless

    uint64_t loop = mixer->Start(clip, Audio::Now(), 0.0f, true, 0.5f);
    StepFrames(static_cast<int>(clip->Length() / 0.05f) * 3, 0.05f);
    EXPECT_TRUE(mixer->IsPlaying(loop));
    mixer->Stop(loop);
    EXPECT_FALSE(mixer->IsPlaying(loop));
    EXPECT_FALSE(mixer->IsAudible(loop));

    // A clip without a file keeps its timing and is silent.
    uint64_t silent = mixer->Start(AudioClip::Create("made", 1.0f), Audio::Now(), 0.0f, false, 1.0f);
    EXPECT_TRUE(mixer->IsPlaying(silent));
    EXPECT_FALSE(mixer->IsAudible(silent));

    // The mixer pointer must not be used after this line.
    device.reset();
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(&Audio::Backend()), nullptr);
}

TEST_F(MixerAudioBackendTest, WithoutADeviceTheGamePlaysSilentlyWithOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::Capture log;
    auto device = MixerAudioBackend::Open();
    EXPECT_EQ(device, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "playing silently"));
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(&Audio::Backend()), nullptr);
}

}  // namespace
