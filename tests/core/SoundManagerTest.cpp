// The sound manager and AudioHelper over the game's own sounds, on the silent back end: sources
// play for their clip's length in unscaled time, stepped by hand.
#include <gtest/gtest.h>

#include <string>

#include "core/AudioHelper.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "testing/CoreFixture.h"

namespace {

using platform::AudioSource;
using platform::GameObject;
using platform::Log;
using platform::LogLevel;

constexpr float kStep = 0.5f;  // exact in binary, so game times add up exactly
const std::string kClick = "Sound/Click/ClickBtn";
const std::string kMainBg = "Sound/Background/MainBg";

class SoundManagerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        _node = MakeManager();
        StepFrames(1, kStep);  // the manager starts
    }

    static GameObject* MakeManager() {
        GameObject* node = GameObject::Create("SoundManager");
        node->SetActive(false);
        node->AddComponent<platform::AudioListener>();
        node->AddComponent<SoundManager>()->useSameSM = true;
        node->SetActive(true);
        return node;
    }

    static void StepSeconds(float seconds) { StepFrames(static_cast<int>(seconds / kStep), kStep); }

    static AudioSource* SourceOf(const std::string& path) {
        auto sound = SoundManager::GetSound(path);
        return sound ? sound->currentSource.Get() : nullptr;
    }

    GameObject* _node = nullptr;
};

TEST_F(SoundManagerTest, TwoClicksInOneFrameTakeTwoSourcesThatAreReusedOnceIdle) {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    auto sources = SoundManager::Sources();
    ASSERT_EQ(sources.size(), 2u);
    for (AudioSource* source : sources) {
        EXPECT_EQ(source->GetGameObject().Name(), "AudioEmitter");
        EXPECT_EQ(source->GetTransform().Parent(), &_node->GetTransform());
        EXPECT_TRUE(source->IsPlaying());
    }
    EXPECT_EQ(SoundManager::RegisteredSounds().size(), 1u);
    EXPECT_EQ(SoundManager::PlayingSounds().size(), 2u);  // one sound, started twice

    // The click is 0.08 s long: after a frame both sources are idle and lose their clips.
    StepFrames(1, kStep);
    EXPECT_TRUE(SoundManager::PlayingSounds().empty());
    for (AudioSource* source : sources)
        EXPECT_EQ(source->Clip(), nullptr);

    AudioHelper::PlayEffectAudio("Attack");
    EXPECT_EQ(SoundManager::Sources().size(), 2u);
    EXPECT_EQ(SoundManager::CurrentPlaying(), sources[0]);
}

TEST_F(SoundManagerTest, BackgroundMusicRestartsSwitchesAndStops) {
    AudioHelper::StopBackground();  // nothing remembered: nothing happens
    EXPECT_FALSE(AudioHelper::playingBackgroundClipName().has_value());

    AudioHelper::PlayBackground("MainBg");
    AudioSource* source = SourceOf(kMainBg);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->Loop());
    StepSeconds(5.5f);  // longer than the 4 s loop
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 1.5f, 1e-3);

    AudioHelper::PlayBackground("MainBg");  // the same music starts over
    EXPECT_EQ(SourceOf(kMainBg), source);
    EXPECT_NEAR(source->Time(), 0.0f, 1e-3);
    EXPECT_EQ(AudioHelper::playingBackgroundClipName().value(), kMainBg);

    AudioHelper::PlayBackground("GeneBg");
    EXPECT_EQ(source->Clip()->Name(), "Sound/Background/GeneBg");  // the stopped source, reused
    EXPECT_EQ(SoundManager::Sources().size(), 1u);

    AudioHelper::StopBackground();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(AudioHelper::playingBackgroundClipName().has_value());
}

TEST_F(SoundManagerTest, IdleSoundsAreForgottenAfterSixtySeconds) {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    auto first = SoundManager::GetSound(kClick);
    StepSeconds(59.0f);  // the manager's own checks ran at 10 s ... 50 s
    SoundManager::CheckUnload();
    EXPECT_EQ(SoundManager::GetSound(kClick), first);
    StepSeconds(1.0f);
    SoundManager::CheckUnload();
    EXPECT_EQ(SoundManager::GetSound(kClick), nullptr);

    // Its next play registers it again, with the clip loaded again.
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    auto second = SoundManager::GetSound(kClick);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_NE(second->clip, nullptr);

    // The 10 s check does this by itself.
    StepSeconds(70.0f);
    EXPECT_TRUE(SoundManager::RegisteredSounds().empty());
}

TEST_F(SoundManagerTest, ASoundWhoseSourceNowPlaysAnotherSoundCountsAsPlaying) {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    AudioSource* source = SourceOf(kClick);
    StepFrames(1, kStep);
    AudioHelper::PlayBackground("MainBg");  // takes the click's idle source
    ASSERT_EQ(SourceOf(kMainBg), source);
    StepSeconds(65.0f);
    SoundManager::CheckUnload();
    EXPECT_NE(SoundManager::GetSound(kClick), nullptr);

    AudioHelper::StopBackground();
    SoundManager::CheckUnload();
    EXPECT_EQ(SoundManager::GetSound(kClick), nullptr);
}

TEST_F(SoundManagerTest, AMutedTrackSilencesEverySoundOnIt) {
    SoundManager::Volume(0.5f, track::BackgroundSound);
    AudioHelper::PlayBackground("MainBg");
    AudioSource* music = SourceOf(kMainBg);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);

    SoundManager::allMuted(true);
    EXPECT_TRUE(SoundManager::allMuted());
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    EXPECT_FLOAT_EQ(SourceOf(kClick)->Volume(), 0.0f);  // started after the mute
    SoundManager::Volume(0.8f, track::BackgroundSound);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);  // a volume change does not unmute

    SoundManager::allMuted(false);
    EXPECT_FLOAT_EQ(music->Volume(), 0.8f);  // its track's hold
    AudioHelper::PlaySoundEffectAudio("ClickSkill");
    EXPECT_FLOAT_EQ(SourceOf("Sound/Click/ClickSkill")->Volume(), 1.0f);

    // One track alone.
    SoundManager::efxMuted(true);
    EXPECT_FALSE(SoundManager::allMuted());
    AudioHelper::PlayEffectAudio("Death");
    AudioSource* death = SourceOf("Sound/Effect/Death");
    EXPECT_FLOAT_EQ(death->Volume(), 0.0f);
    SoundManager::effectsVolume(0.7f);
    EXPECT_FLOAT_EQ(death->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.8f);
    SoundManager::efxMuted(false);
    EXPECT_FLOAT_EQ(death->Volume(), 0.7f);
}

TEST_F(SoundManagerTest, TheFirstPlayOfAPathFixesItsTrackAndLoop) {
    Log::Capture log;
    AudioHelper::PlaySoundEffectAudio("ClickBtn", true);
    SoundManager::Play(kClick, soundTrack::EffectSound, false, 0.0f);
    auto sound = SoundManager::GetSound(kClick);
    EXPECT_EQ(sound->track, soundTrack::VoiceSound);
    EXPECT_TRUE(sound->loop);

    // A missing resource plays nothing and says nothing; an unknown name warns.
    AudioHelper::PlayEffectAudio("NoSuchSound");
    EXPECT_EQ(SoundManager::RegisteredSounds().size(), 1u);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(SoundManager::Play("Sound/Effect/NoSuchSound"), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "You sent the wrong name, there's none : Sound/Effect/NoSuchSound Sound"));
}

TEST_F(SoundManagerTest, WakingKeepsOneManagerAndOnlyItsListener) {
    GameObject::DestroyImmediate(_node);
    EXPECT_EQ(SoundManager::SMInstance(), nullptr);
    GameObject* camera = GameObject::Create("Camera");
    camera->AddComponent<platform::AudioListener>();
    GameObject* manager = MakeManager();
    EXPECT_EQ(camera->GetComponent<platform::AudioListener>(), nullptr);
    EXPECT_NE(manager->GetComponent<platform::AudioListener>(), nullptr);
    EXPECT_TRUE(platform::Scene::IsKeptOnLoad(manager));

    GameObject* second = MakeManager();  // another manager with useSameSM gives way
    EXPECT_EQ(SoundManager::SMInstance(), manager->GetComponent<SoundManager>());
    EXPECT_TRUE(second->IsDestroying());
    EXPECT_NE(second->GetComponent<platform::AudioListener>(), nullptr);  // it stopped at once

    // Without a manager nothing plays.
    GameObject::DestroyImmediate(manager);
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    EXPECT_TRUE(SoundManager::RegisteredSounds().empty());
    EXPECT_EQ(platform::Scene::FindRoot("AudioEmitter"), nullptr);
}

}  // namespace
