// Platform audio on the silent back end: clips from WAV files, and sources that play for their
// clip's length in unscaled time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;

class AudioTest : public PlatformTest {
protected:
    // The node made here owns the source, so the returned pointer lasts only as long as that node.
    AudioSource* MakeSource(float clipSeconds) {
        AudioSource* source = GameObject::Create("Source")->AddComponent<AudioSource>();
        source->SetClip(AudioClip::Create("clip", clipSeconds));
        return source;
    }
    // A quarter second is exact in binary, so sums of steps land exactly on clip ends and start
    // times.
    static constexpr float kStep = 0.25f;
};

TEST_F(AudioTest, TheGameSoundsAreShortPcmWavFiles) {
    struct Case {
        const char* path;
        float minSeconds;
        float maxSeconds;
    };
    const Case cases[] = {
        {"Sound/Background/MainBg", 2, 8},     {"Sound/Background/GeneBg", 2, 8},
        {"Sound/Background/BattleBg", 2, 8},   {"Sound/Effect/Attack", 0.05f, 1},
        {"Sound/Effect/Death", 0.2f, 2},       {"Sound/Click/ClickBtn", 0.02f, 0.5f},
        {"Sound/Click/ClickError", 0.05f, 1},  {"Sound/Click/ClickSkill", 0.05f, 1},
        {"Sound/Click/ClickBonfire", 0.1f, 2}, {"Sound/Click/ElfConversation", 0.1f, 2},
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::Load(c.path);
        // Stops the whole test at the first clip that fails to load, since the checks below
        // dereference it.
        ASSERT_NE(clip, nullptr) << c.path;
        EXPECT_GE(clip->Length(), c.minSeconds) << c.path;
        EXPECT_LE(clip->Length(), c.maxSeconds) << c.path;
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_LE(std::filesystem::file_size(clip->File()), 120u * 1024) << c.path;
    }
    // Starts after the loop, so it sees only the load of the missing clip, which must log nothing
    // at any level.
    Log::Capture log;
    EXPECT_EQ(AudioClip::Load("Sound/Click/NoSuchClick"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    // The RIFF and WAVE tags are in place but no complete chunk follows, so the tags alone don't
    // make a clip.
    EXPECT_EQ(AudioClip::FromWav("x", {}, "RIFF....WAVEjunk"), nullptr);
}

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthInUnscaledTime) {
    Time::SetTimeScale(0.0f);  // game time stands still; sound does not
    AudioSource* source = MakeSource(1.0f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    StepFrames(3, kStep);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);
    // The fourth step brings the time to 1.0, the clip's full length, and reaching the end already
    // stops the source.
    StepFrames(1, kStep);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    // Play starts from a time set while the source is stopped; it doesn't rewind to zero.
    source->SetTime(0.5f);
    source->Play();
    StepFrames(10, kStep);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);  // 0.5 + 2.5 s, wrapped
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ScheduledPausedAndReclippedSources) {
    AudioSource* source = MakeSource(1.0f);
    // The start lies four steps ahead. After two steps the time is still 0; after six, 1.5 s have
    // passed and 0.5 s of the clip has played.
    source->PlayScheduled(Audio::Now() + 1.0);
    StepFrames(2, kStep);
    EXPECT_TRUE(source->IsPlaying());  // scheduled counts as playing
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    StepFrames(4, kStep);
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);

    source->Pause();
    // Two seconds is more than the half second left in the clip, so a pause that let time run on
    // would show here.
    StepFrames(8, kStep);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);

    source->SetClip(AudioClip::Create("other", 3.0f));  // a new clip stops the old one
    // The new clip is longer than the time played so far, so the source stopped because of the
    // change and not by running out.
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(nullptr);
    // Playing without a clip is allowed and does nothing.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());

    // Volumes are clamped to the range 0 to 1, on a source and on the listener alike.
    source->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    AudioListener::SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.0f);
}

TEST_F(AudioTest, OnlyPlainComponentsCanBeDestroyedAlone) {
    // Adds nothing to Behaviour, so its refusal below comes from the base class alone.
    class Hooked : public Behaviour {};
    GameObject* node = GameObject::Create("Node");
    auto* listener = node->AddComponent<AudioListener>();
    auto* hooked = node->AddComponent<Hooked>();
    GameObject* other = GameObject::Create("Other");
    auto* foreign = other->AddComponent<AudioListener>();

    // Refused in turn are the node's own transform, a Behaviour, and a component that belongs to
    // another node.
    EXPECT_FALSE(node->DestroyComponent(&node->GetTransform()));
    EXPECT_FALSE(node->DestroyComponent(hooked));
    EXPECT_FALSE(node->DestroyComponent(foreign));
    EXPECT_TRUE(node->DestroyComponent(listener));
    // No frame is stepped in between: the component is gone as soon as the call returns.
    EXPECT_EQ(node->GetComponent<AudioListener>(), nullptr);
    EXPECT_NE(node->GetComponent<Hooked>(), nullptr);
    EXPECT_NE(other->GetComponent<AudioListener>(), nullptr);
}

}  // namespace
