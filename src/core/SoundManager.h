// All sound of the game: one scene component whose state and operations are static. It keeps the
// registered sounds (Sound.h), plays them on a pool of reusable audio sources, keeps the volume
// and mute state of the three tracks, and forgets sounds idle for a minute. The game names its
// sounds by resource path through AudioHelper.
//
// Playing:
// - Play(path, track, loop, delay): the sound registered under the path, or a new one from the
//   clip at that path (its first play fixes its track and loop); a missing clip plays nothing,
//   silently. The sound's lastPlayTime becomes the game time.
// - Play(name, delay, playAt, stopAt): one registered sound of that name (a random one of
//   several; with languages in use, one of the current language or "All"); "You sent the wrong
//   name, there's none : <name> Sound" and null when none is registered. It plays on the first
//   pooled source that is not playing or has no clip, else on a new "AudioEmitter" node under the
//   manager, `delay` seconds from now on the audio clock, from `playAt`.
// - Volume: the hold of the sound's track, 0 while that track is muted (all tracks muted:
//   allMuted). A muted track silences every sound on it, also one started later or after a
//   volume change; unmuting gives each sound its track's hold again.
// - Stop(name) stops the sources of the playing sounds of that name.
//
// Upkeep, each frame after every LateUpdate: idle sources drop their clips, and finished sounds
// leave the playing list (a looping sound without a source stays). Every 10 s from the manager's
// start, CheckUnload forgets each registered sound whose source is not playing and that was last
// started 60 s or more ago (game time); its next play loads the clip again.
//
// Waking: with useSameSM a second manager destroys its own node; the first is kept across scene
// loads. Every audio listener not on the manager's node is destroyed; the lists are built from
// the holders and the pool nodes, the volumes set from the settings. Stream sounds (URL) are
// registered and queued but never fetched; the scene-music step (OnSceneLoaded) is there for a
// caller, but no scene event drives it. Without a manager in the scene nothing plays.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Sound.h"
#include "core/SoundTrack.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

class SoundManager : public platform::Behaviour {
public:
    using SoundList = std::vector<std::shared_ptr<Sound>>;

    // Settings, given in the scene.
    SoundList AllSoundsHolder;
    SoundList AllStreamSoundsHolder;
    SoundList AllResourceSoundsHolder;
    SoundList AllLanguages;                             // their names are the language names
    SoundList AllSounds;                                // not read
    std::vector<std::string> StartingBkgsSoundsHolder;  // "<scene>;<sound>"
    std::vector<int32_t> sceneBkgSoundsNumberHolder;    // not read
    bool dontStopIfSameSoundHolder = false;
    bool usePool = false;  // copied, not acted on
    bool downloadAtStart = false;
    int32_t qntPool = 0;  // not read
    std::string startingLanguage;
    int32_t startingLanguageIndex = 0;                          // not read
    std::vector<platform::WeakRef<platform::GameObject>> pool;  // nodes with an audio source
    bool useSameSM = false;
    bool useMultiLanguage = false;
    float bkgVolume = 1.0f;
    bool playAtStart = false;
    std::string nameBkgStart;  // not read
    int32_t fpsInitial = 60;
    float efxVolume = 1.0f;
    float voiVolume = 1.0f;

    // The game's entry (AudioHelper's back end).
    static void Play(const std::string& localPath, soundTrack onTrack, bool loop, float delay);
    static std::shared_ptr<Sound> Play(const std::string& name, float delay = 0.0f,
                                       float playAt = 0.0f, float stopAt = -1.0f);
    static void Stop(const std::string& name);
    static void Stop(track t);
    static void StopAllSounds();
    static void PlayAllSounds();

    static bool allMuted();
    static void allMuted(bool value);
    static bool bkgMuted();
    static void bkgMuted(bool value);
    static bool efxMuted();
    static void efxMuted(bool value);
    static bool voiceMuted();
    static void voiceMuted(bool value);
    static void Mute(bool mute, track t);

    static float backgroundVolume();
    static void backgroundVolume(float value);
    static float effectsVolume();
    static void effectsVolume(float value);
    static float voiceVolume();
    static void voiceVolume(float value);
    static float allVolume();
    static void allVolume(float value);
    // Clamped to [0, 1]; All sets every hold.
    static void Volume(float volume, track t);

    static const std::string& language();
    static void language(const std::string& value);
    static int32_t fps();
    static void fps(int32_t value);

    static std::shared_ptr<Sound> AddSound(
        std::shared_ptr<const platform::AudioClip> clip, const std::string& name,
        soundTrack onTrack, const std::string& soundLanguage, bool loop, bool fadeIn = false,
        float timeToFadeIn = 0.0f, bool fadeOut = false, float timeToFadeOut = 0.0f,
        bool is3D = false, platform::Vector3 posFor3D = platform::Vector3::Zero(),
        bool isTrigger = false, platform::GameObject* triggerTarget = nullptr,
        float triggerTime = 0.0f, const std::string& functionForTrigger = {});
    static std::shared_ptr<Sound> AddStreamSound(const std::string& URL, const std::string& name,
                                                 soundTrack onTrack,
                                                 const std::string& soundLanguage, bool loop);
    static std::shared_ptr<Sound> AddResourceSound(const std::string& resourcePath,
                                                   const std::string& name, soundTrack onTrack,
                                                   const std::string& soundLanguage, bool loop);

    // The first registered sound of that name, or null.
    static std::shared_ptr<Sound> GetSound(const std::string& clipName);
    static SoundList GetSounds(const std::string& clipName);
    static SoundList GetSounds(track t);
    static SoundList GetSoundPlaying(const std::string& clipName);
    static SoundList GetSoundPlaying(track t);

    static void RemoveSoundByName(const std::string& n);
    static void RemoveAllSounds(SoundList& list,
                                const std::function<bool(const Sound&)>& predicate);
    static void RemoveAllNormalSounds();
    static void RemoveAllStreamSounds();
    static void RemoveAllResourceSounds();
    static void RemoveAllSounds();

    static void CheckUnload();
    // Background music by scene name, from StartingBkgsSounds (when playAtStart).
    static void OnSceneLoaded(const std::string& sceneName);

    static SoundManager* SMInstance();
    static const SoundList& RegisteredSounds();
    static const SoundList& PlayingSounds();
    static std::vector<platform::AudioSource*> Sources();
    // The source chosen by the last play.
    static platform::AudioSource* CurrentPlaying();

    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void Upkeep();
    static bool IsMuted(soundTrack t);
    static float Hold(soundTrack t);
    static float EffectiveVolume(soundTrack t);
    static void RefreshVolumes(track t);
    static platform::AudioSource* TakeSource();
    static SoundList Matching(const SoundList& list,
                              const std::function<bool(const Sound&)>& match);
};
