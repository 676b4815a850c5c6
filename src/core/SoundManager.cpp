/*
 * Plays named sounds through a pool of reusable audio sources and applies volume, mute and
 * language settings to them. The methods share one SoundState. Awake fills it from the component's
 * fields and hooks Upkeep into the frame; Play then looks up a registered record, sets up a free
 * source and adds the record to the playing list, from which Upkeep drops it after it ends. Volume
 * and Mute store their values first and then push them to the sounds in the playing list. Play
 * needs a living manager, so Awake must run first.
 */
#include "core/SoundManager.h"

#include <algorithm>
#include <cctype>

#include "core/Observable.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

using platform::AudioClip;
using platform::AudioSource;
using platform::GameObject;
using platform::Log;
using platform::WeakRef;

namespace {

constexpr float kUnloadCheckSeconds = 10.0f;
constexpr double kIdleSecondsBeforeUnload = 60.0;

// Outlives the manager node, so settings such as mute and language carry over; scene objects are
// weak references that turn empty when destroyed.
struct SoundState {
    SoundManager::SoundList allSounds;
    std::vector<WeakRef<AudioSource>> pool;
    SoundManager::SoundList allPlaying;

    float bkgVolumeHold = 1.0f;
    float efxVolumeHold = 1.0f;
    float voiceVolumeHold = 1.0f;
    float allVolumeHold = 1.0f;
    bool bkgMuted = false;
    bool efxMuted = false;
    bool voiceMuted = false;
    bool allMuted = false;

    bool playStreamSound = false;
    // Entry i here belongs to entry i of streamSoundClip; the two are pushed and erased together.
    std::vector<WeakRef<AudioSource>> streamSoundSource;
    std::vector<std::shared_ptr<const AudioClip>> streamSoundClip;

    WeakRef<SoundManager> instance;
    WeakRef<GameObject> node;
    WeakRef<AudioSource> currentPlaying;

    bool useMultiLanguage = false;
    std::string currentLanguage;
    std::vector<std::string> allLanguages;
    std::vector<std::string> startingBkgsSounds;
    bool dontStopIfSameSound = false;
    std::string oldLevel;
    int32_t fps = 60;

    int upkeepHook = 0;
    int64_t unloadTimer = 0;
};

SoundState& State() {
    static SoundState state;
    return state;
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool OnTrack(const Sound& sound, track t) {
    return t == track::All || ToTrack(sound.track) == t;
}

float ClipLength(const std::shared_ptr<const AudioClip>& clip) {
    return clip ? clip->Length() : 0.0f;
}

}  // namespace

// ---- Waking and the frame upkeep ----

void SoundManager::Awake() {
    SoundState& s = State();
    // With useSameSM the first manager stays across scenes, and a later one destroys its own node
    // and returns before it touches the shared lists; otherwise the newest manager takes over.
    if (useSameSM) {
        if (s.instance && s.instance.Get() != this) {
            GameObject::Destroy(&GetGameObject());
            return;
        }
        s.instance = this;
        platform::Scene::DontDestroyOnLoad(&GetGameObject());
    } else {
        s.instance = this;
    }

    std::vector<platform::AudioListener*> listeners;
    for (const auto& root : platform::Scene::Roots())
        root->GetComponentsInChildren(listeners);
    for (platform::AudioListener* listener : listeners) {
        if (&listener->GetGameObject() != &GetGameObject()) {
            listener->GetGameObject().DestroyComponent(listener);
        }
    }

    s.allPlaying.clear();
    s.allSounds.clear();
    for (const SoundList* holder :
         {&AllSoundsHolder, &AllStreamSoundsHolder, &AllResourceSoundsHolder}) {
        for (const auto& sound : *holder) {
            // Null entries are filtered out here because the later loops over these lists
            // dereference records without a check.
            if (sound) s.allSounds.push_back(sound);
        }
    }
    for (const auto& poolNode : pool) {
        GameObject* go = poolNode.Get();
        if (AudioSource* source = go == nullptr ? nullptr : go->GetComponent<AudioSource>()) {
            s.pool.emplace_back(source);
        }
    }

    Volume(bkgVolume, track::BackgroundSound);
    Volume(efxVolume, track::EffectSound);
    Volume(voiVolume, track::VoiceSound);
    s.currentPlaying = nullptr;
    s.playStreamSound = false;
    s.node = &GetGameObject();
    s.useMultiLanguage = useMultiLanguage;
    s.allLanguages.clear();
    for (const auto& lang : AllLanguages) {
        if (lang) s.allLanguages.push_back(lang->name);
    }
    // A language already chosen survives a new manager; the starting language only fills an empty
    // choice.
    if (s.useMultiLanguage && s.currentLanguage.empty()) s.currentLanguage = startingLanguage;
    fps(fpsInitial);

    s.dontStopIfSameSound = dontStopIfSameSoundHolder;
    s.startingBkgsSounds = StartingBkgsSoundsHolder;
    s.oldLevel.clear();

    // The hook outlives the manager, so it is added once; a second one would run Upkeep twice a
    // frame.
    if (s.upkeepHook == 0) {
        s.upkeepHook = platform::FrameDriver::AddHook(platform::FramePhase::AfterLateUpdate,
                                                      &SoundManager::Upkeep);
    }
}

void SoundManager::Start() {
    SoundState& s = State();
    if (s.instance.Get() != this) return;
    // Replaces a timer left by an earlier manager, which keeps a single unload loop running.
    if (s.unloadTimer != 0) Observable::RemoveTimer(s.unloadTimer);
    s.unloadTimer = Observable::DelayLoop(kUnloadCheckSeconds,
                                          platform::Delegate<>::Bind<&SoundManager::CheckUnload>());
}

void SoundManager::OnDestroy() {
    SoundState& s = State();
    // A duplicate destroyed in Awake also arrives here and must leave the timer and instance of
    // the real manager alone.
    if (s.instance.Get() != this) return;
    // The registered sounds outlive the manager; its timer and node do not.
    if (s.unloadTimer != 0) Observable::RemoveTimer(s.unloadTimer);
    s.unloadTimer = 0;
    s.instance = nullptr;
}

void SoundManager::Upkeep() {
    SoundState& s = State();
    // Dead references go first, because the loop below uses each source without a null check.
    std::erase_if(s.pool, [](const WeakRef<AudioSource>& ref) { return !ref; });
    for (const auto& ref : s.pool) {
        AudioSource* source = ref.Get();
        if (!source->IsPlaying() && source->Clip()) source->SetClip(nullptr);
    }

    // Starts the sources Play queued for stream sounds. Play sets the clip without starting it,
    // the sweep above clears it from the idle source, and that difference makes the test below
    // succeed. So this block must follow the sweep and precede the playing-list pass, which would
    // drop the sound as ended.
    if (s.playStreamSound) {
        for (size_t i = 0; i < s.streamSoundSource.size();) {
            AudioSource* source = s.streamSoundSource[i].Get();
            const auto& clip = s.streamSoundClip[i];
            if (source != nullptr && clip && source->Clip() != clip) {
                source->SetClip(clip);
                source->Play();
                s.streamSoundSource.erase(s.streamSoundSource.begin() +
                                          static_cast<std::ptrdiff_t>(i));
                s.streamSoundClip.erase(s.streamSoundClip.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        if (s.streamSoundSource.empty()) s.playStreamSound = false;
    }

    // Compacted in place: a steady frame allocates nothing.
    size_t keep = 0;
    // keep is the next slot to fill. With A, B, C and B ended, C moves to slot 1, keep ends at 2
    // and the resize cuts the tail.
    for (size_t i = 0; i < s.allPlaying.size(); ++i) {
        std::shared_ptr<Sound>& sound = s.allPlaying[i];
        bool stays = true;
        if (!sound->pauseEffect) {
            AudioSource* source = sound->currentSource.Get();
            if (source == nullptr) {
                stays = sound->loop;
            } else {
                // Stopping before the IsPlaying test lets a sound that reached stopAt leave the
                // list in this same pass.
                if (sound->stopAt > 0.0f && source->Time() >= sound->stopAt) source->Stop();
                stays = source->IsPlaying();
                if (!stays) source->SetClip(nullptr);
            }
        }
        if (stays) {
            if (keep != i) s.allPlaying[keep] = std::move(sound);
            ++keep;
        }
    }
    s.allPlaying.resize(keep);
}

void SoundManager::CheckUnload() {
    const double now = platform::Time::GameTime();
    // The list lets go of a sound that is silent and was last stamped at least 60 seconds ago:
    // stamped at 100, it is kept at 155 and dropped at 165. The path overload of Play loads and
    // registers it again on its next request.
    std::erase_if(State().allSounds, [now](const std::shared_ptr<Sound>& sound) {
        AudioSource* source = sound->currentSource.Get();
        bool playing = source != nullptr && source->IsPlaying();
        return !playing &&
               now - static_cast<double>(sound->lastPlayTime) >= kIdleSecondsBeforeUnload;
    });
}

// ---- Playing ----

void SoundManager::Play(const std::string& localPath, soundTrack onTrack, bool loop, float delay) {
    SoundState& s = State();
    if (!s.instance) return;
    // The path serves as the sound's name. onTrack and loop take effect when the sound is first
    // registered; later calls reuse the stored record and its settings.
    std::shared_ptr<Sound> sound = GetSound(localPath);
    if (!sound) {
        auto clip = AudioClip::Load(localPath);
        if (!clip) return;
        sound = AddSound(clip, localPath, onTrack, s.currentLanguage, loop);
    }
    Play(localPath, delay);
    sound->lastPlayTime = static_cast<float>(platform::Time::GameTime());
}

std::shared_ptr<Sound> SoundManager::Play(const std::string& name, float delay, float playAt,
                                          float stopAt) {
    // Gives null when there is no manager, the name is unknown or no record fits the language.
    // Several records may share a name; one of them is then picked at random.
    SoundState& s = State();
    GameObject* managerNode = s.node.Get();
    if (!s.instance || managerNode == nullptr) return nullptr;

    SoundList named = Matching(s.allSounds, [&](const Sound& sound) { return sound.name == name; });
    if (named.empty()) {
        Log::Warning("You sent the wrong name, there's none : " + name + " Sound");
        return nullptr;
    }
    auto speaks = [&](const Sound& sound) {
        return sound.language == s.currentLanguage || sound.language == "All";
    };
    std::shared_ptr<Sound> sound;
    if (named.size() == 1) {
        sound = named.front();
        if (s.useMultiLanguage && !speaks(*sound)) return nullptr;
    } else {
        const int count = static_cast<int>(named.size());
        const int picked = platform::Random::Range(0, count);
        if (!s.useMultiLanguage) {
            sound = named[static_cast<size_t>(picked)];
        } else {
            if (s.allLanguages.empty()) {
                Log::Warning(
                    "You are using Multi Language Feature, but you have no language created.");
            }
            // Starts at the random pick and wraps round, so each record is tried at most once:
            // with count 3 and picked 2 the order is 2, 0, 1. The first one that fits the language
            // wins.
            for (int k = 0; k < count && !sound; ++k) {
                const auto& candidate = named[static_cast<size_t>((picked + k) % count)];
                if (speaks(*candidate)) sound = candidate;
            }
            if (!sound) return nullptr;
        }
    }

    std::shared_ptr<const AudioClip> clip =
        sound->isResourceSound ? AudioClip::Load(sound->nameInResourceFolder) : sound->clip;
    const float length = ClipLength(clip);

    AudioSource* source = TakeSource();
    // A pooled source may still hang on the target of an earlier 3D sound, so it is first brought
    // back under the manager's node.
    source->GetTransform().SetParent(&managerNode->GetTransform(), false);
    source->GetTransform().SetLocalPosition(platform::Vector3::Zero());

    float volume = EffectiveVolume(sound->track);

    if (sound->_3D) {
        source->GetTransform().SetParent(nullptr, true);
        GameObject* target = sound->tTarget.Get();
        if (sound->followObject && target != nullptr) {
            source->GetTransform().SetParent(&target->GetTransform(), false);
            source->GetTransform().SetLocalPosition(platform::Vector3::Zero());
        }
        if (sound->v3Target.x != 0.0f || sound->v3Target.y != 0.0f) {
            source->GetTransform().SetPosition(sound->v3Target);
        } else if (target != nullptr) {
            source->GetTransform().SetPosition(target->GetTransform().Position());
        }
    }

    if (sound->fadeIn && sound->timeToFadeIn > 0.0f) {
        volume = 0.0f;
        sound->controllerFadeIn = 0.0f;
    }
    sound->controllerFadeOut = 0.0f;
    // The fade-out start is counted back from the end: a 10-second clip with a 3-second fade gives
    // 7. A clip no longer than its fade keeps 0.
    if (sound->fadeOut && sound->timeToFadeOut > 0.0f && length > sound->timeToFadeOut) {
        sound->fadeOutTimer = 0.0f;
        sound->controllerFadeOut = length - sound->timeToFadeOut;
    }
    source->SetVolume(volume);

    source->SetLoop(sound->loop);
    // Accepted only inside the clip, with 0 meaning no early stop: for a 4-second clip 2.5 is kept
    // and 6 becomes 0.
    sound->stopAt = (stopAt > 0.0f && stopAt < length) ? stopAt : 0.0f;

    source->SetClip(clip);
    sound->currentSource = source;
    if (sound->_3D && sound->followObject) {
        source->SetSpread(180.0f);
        source->SetDopplerLevel(0.0f);
    }
    // A trigger time below -1 switches the event off. Exactly -1 stands for the end of the clip
    // and is overwritten by its length, so later plays of this record reuse that number.
    sound->canShootEvent = sound->timeToTrigger >= -1.0f;
    if (sound->timeToTrigger == -1.0f) sound->timeToTrigger = length;

    s.allPlaying.push_back(sound);
    s.currentPlaying = source;

    // A stream source is left for Upkeep to start; playAt and delay are not applied to it.
    if (sound->isStreamSound) {
        s.streamSoundSource.emplace_back(source);
        s.streamSoundClip.push_back(clip);
        s.playStreamSound = true;
    } else {
        // The start is set on the audio clock, and a negative delay counts as 0.
        source->SetTime(playAt);
        source->PlayScheduled(platform::Audio::Now() + std::max(0.0f, delay));
        sound->clip = clip;
    }
    return sound;
}

// Returns a source that is idle or has no clip, and otherwise adds a new emitter under the
// manager's node to the pool. The caller must set parent, volume, loop and clip, since a reused
// source may keep those of its last sound.
AudioSource* SoundManager::TakeSource() {
    SoundState& s = State();
    std::erase_if(s.pool, [](const WeakRef<AudioSource>& ref) { return !ref; });
    for (const auto& ref : s.pool) {
        AudioSource* source = ref.Get();
        if (!source->IsPlaying() || !source->Clip()) return source;
    }
    GameObject* emitter = GameObject::Create("AudioEmitter", s.node.Get());
    AudioSource* source = emitter->AddComponent<AudioSource>();
    s.pool.emplace_back(source);
    return source;
}

// Matching sounds stay in the playing list here; Upkeep takes them out once their source reports
// silence.
void SoundManager::Stop(const std::string& name) {
    for (const auto& sound : State().allPlaying) {
        if (sound->name == name) sound->Stop();
    }
}

void SoundManager::Stop(track t) {
    for (const auto& sound : State().allPlaying) {
        if (OnTrack(*sound, t)) sound->Stop();
    }
}

// Records without a source leave at once. A playing source is stopped and an idle one loses its
// clip, and their records wait for Upkeep.
void SoundManager::StopAllSounds() {
    SoundState& s = State();
    std::erase_if(s.allPlaying, [](const std::shared_ptr<Sound>& sound) {
        AudioSource* source = sound->currentSource.Get();
        if (source == nullptr) return true;
        if (source->IsPlaying()) {
            source->Stop();
        } else {
            source->SetClip(nullptr);
        }
        return false;
    });
}

void SoundManager::PlayAllSounds() {
    for (const auto& sound : State().allPlaying) {
        if (AudioSource* source = sound->currentSource.Get()) source->Play();
    }
}

// ---- Volume and mute ----

bool SoundManager::IsMuted(soundTrack t) {
    const SoundState& s = State();
    switch (t) {
        case soundTrack::BackgroundSound:
            return s.bkgMuted;
        case soundTrack::EffectSound:
            return s.efxMuted;
        case soundTrack::VoiceSound:
            return s.voiceMuted;
    }
    return false;
}

float SoundManager::Hold(soundTrack t) {
    const SoundState& s = State();
    switch (t) {
        case soundTrack::BackgroundSound:
            return s.bkgVolumeHold;
        case soundTrack::EffectSound:
            return s.efxVolumeHold;
        case soundTrack::VoiceSound:
            return s.voiceVolumeHold;
    }
    return 1.0f;
}

// Muting leaves the stored level alone, so a track held at 0.6 plays at 0 while muted and returns
// to 0.6 afterwards.
float SoundManager::EffectiveVolume(soundTrack t) {
    return State().allMuted || IsMuted(t) ? 0.0f : Hold(t);
}

void SoundManager::RefreshVolumes(track t) {
    for (const auto& sound : State().allPlaying) {
        if (!OnTrack(*sound, t)) continue;
        if (AudioSource* source = sound->currentSource.Get()) {
            source->SetVolume(EffectiveVolume(sound->track));
        }
    }
}

// Clamps to 0..1, so 1.4 becomes 1. Levels must be stored before RefreshVolumes, which reads them
// back. A level set during mute is stored and heard after unmuting.
void SoundManager::Volume(float volume, track t) {
    SoundState& s = State();
    volume = std::clamp(volume, 0.0f, 1.0f);
    switch (t) {
        case track::BackgroundSound:
            s.bkgVolumeHold = volume;
            break;
        case track::EffectSound:
            s.efxVolumeHold = volume;
            break;
        case track::VoiceSound:
            s.voiceVolumeHold = volume;
            break;
        case track::All:
            // Overwrites the three track levels. Setting a single track leaves allVolumeHold as it
            // was, so allVolume reports the last value given for all tracks.
            s.bkgVolumeHold = s.efxVolumeHold = s.voiceVolumeHold = s.allVolumeHold = volume;
            break;
    }
    RefreshVolumes(t);
}

void SoundManager::Mute(bool mute, track t) {
    SoundState& s = State();
    switch (t) {
        case track::BackgroundSound:
            s.bkgMuted = mute;
            break;
        case track::EffectSound:
            s.efxMuted = mute;
            break;
        case track::VoiceSound:
            s.voiceMuted = mute;
            break;
        case track::All:
            s.bkgMuted = s.efxMuted = s.voiceMuted = mute;
            break;
    }
    // Follows from the tracks: muting all three one by one sets it, and unmuting one clears it
    // while the other two stay muted.
    s.allMuted = s.bkgMuted && s.efxMuted && s.voiceMuted;
    RefreshVolumes(t);
}

bool SoundManager::allMuted() {
    return State().allMuted;
}
// Writes all three track flags, so a mute set on one track before does not survive: with the
// background muted, switching this on and off leaves the background unmuted.
void SoundManager::allMuted(bool value) {
    Mute(value, track::All);
}
bool SoundManager::bkgMuted() {
    return State().bkgMuted;
}
void SoundManager::bkgMuted(bool value) {
    Mute(value, track::BackgroundSound);
}
bool SoundManager::efxMuted() {
    return State().efxMuted;
}
void SoundManager::efxMuted(bool value) {
    Mute(value, track::EffectSound);
}
bool SoundManager::voiceMuted() {
    return State().voiceMuted;
}
void SoundManager::voiceMuted(bool value) {
    Mute(value, track::VoiceSound);
}

float SoundManager::backgroundVolume() {
    return State().bkgVolumeHold;
}
void SoundManager::backgroundVolume(float value) {
    Volume(value, track::BackgroundSound);
}
float SoundManager::effectsVolume() {
    return State().efxVolumeHold;
}
void SoundManager::effectsVolume(float value) {
    Volume(value, track::EffectSound);
}
float SoundManager::voiceVolume() {
    return State().voiceVolumeHold;
}
void SoundManager::voiceVolume(float value) {
    Volume(value, track::VoiceSound);
}
float SoundManager::allVolume() {
    return State().allVolumeHold;
}
void SoundManager::allVolume(float value) {
    Volume(value, track::All);
}

const std::string& SoundManager::language() {
    return State().currentLanguage;
}

// Accepts the names Awake copied from AllLanguages; an unknown one logs a warning and keeps the
// current language. Sounds already playing go on unchanged.
void SoundManager::language(const std::string& value) {
    SoundState& s = State();
    if (std::find(s.allLanguages.begin(), s.allLanguages.end(), value) != s.allLanguages.end()) {
        s.currentLanguage = value;
    } else {
        Log::Warning("Couldn't find " + value + " language. Please check the typo.");
    }
}

int32_t SoundManager::fps() {
    return State().fps;
}
void SoundManager::fps(int32_t value) {
    State().fps = value < 2 ? 1 : value;
}

// ---- Registration and queries ----

std::shared_ptr<Sound> SoundManager::AddSound(
    std::shared_ptr<const AudioClip> clip, const std::string& name, soundTrack onTrack,
    const std::string& soundLanguage, bool loop, bool fadeIn, float timeToFadeIn, bool fadeOut,
    float timeToFadeOut, bool is3D, platform::Vector3 posFor3D, bool isTrigger,
    GameObject* triggerTarget, float triggerTime, const std::string& functionForTrigger) {
    // Names are not checked for duplicates: adding a second sound under one name makes it a
    // variant that Play can pick. The returned record is the one in the list, so later changes to
    // it affect its next playing.
    auto sound = std::make_shared<Sound>();
    sound->clip = std::move(clip);
    sound->name = name;
    sound->track = onTrack;
    sound->language = soundLanguage;
    sound->loop = loop;
    sound->fadeIn = fadeIn;
    sound->timeToFadeIn = timeToFadeIn;
    sound->fadeOut = fadeOut;
    sound->timeToFadeOut = timeToFadeOut;
    sound->_3D = is3D;
    sound->v3Target = posFor3D;
    sound->trigger = isTrigger;
    sound->targetForTrigger = triggerTarget;
    sound->timeToTrigger = triggerTime;
    sound->functionForTrigger = functionForTrigger;
    State().allSounds.push_back(sound);
    return sound;
}

std::shared_ptr<Sound> SoundManager::AddStreamSound(const std::string& URL, const std::string& name,
                                                    soundTrack onTrack,
                                                    const std::string& soundLanguage, bool loop) {
    auto sound = AddSound(nullptr, name, onTrack, soundLanguage, loop);
    sound->URL = URL;
    sound->stream = true;
    sound->isStreamSound = true;
    return sound;
}

std::shared_ptr<Sound> SoundManager::AddResourceSound(const std::string& resourcePath,
                                                      const std::string& name, soundTrack onTrack,
                                                      const std::string& soundLanguage, bool loop) {
    // Nothing is loaded yet: the clip stays null until Play loads resourcePath.
    auto sound = AddSound(nullptr, name, onTrack, soundLanguage, loop);
    sound->nameInResourceFolder = resourcePath;
    sound->isResourceSound = true;
    return sound;
}

SoundManager::SoundList SoundManager::Matching(const SoundList& list,
                                               const std::function<bool(const Sound&)>& match) {
    SoundList out;
    for (const auto& sound : list) {
        if (match(*sound)) out.push_back(sound);
    }
    return out;
}

// First match or null, without a warning, because Play by path uses a miss as the sign to load.
std::shared_ptr<Sound> SoundManager::GetSound(const std::string& clipName) {
    for (const auto& sound : State().allSounds) {
        if (sound->name == clipName) return sound;
    }
    return nullptr;
}

SoundManager::SoundList SoundManager::GetSounds(const std::string& clipName) {
    SoundList found =
        Matching(State().allSounds, [&](const Sound& sound) { return sound.name == clipName; });
    if (found.empty()) Log::Warning("There's no: " + clipName + " AudioClip set. Check the typo");
    return found;
}

SoundManager::SoundList SoundManager::GetSounds(track t) {
    SoundList found =
        Matching(State().allSounds, [&](const Sound& sound) { return OnTrack(sound, t); });
    if (found.empty()) {
        Log::Warning(std::string("There's no: ") + TrackName(t) + " Track set. Check the typo");
    }
    return found;
}

// May still include sounds that have ended since the last Upkeep.
SoundManager::SoundList SoundManager::GetSoundPlaying(const std::string& clipName) {
    SoundList found =
        Matching(State().allPlaying, [&](const Sound& sound) { return sound.name == clipName; });
    if (found.empty()) Log::Warning("There's no: " + clipName + " AudioClip set. Check the typo");
    return found;
}

SoundManager::SoundList SoundManager::GetSoundPlaying(track t) {
    SoundList found =
        Matching(State().allPlaying, [&](const Sound& sound) { return OnTrack(sound, t); });
    if (found.empty()) {
        Log::Warning(std::string("There's no: ") + TrackName(t) + " Track set. Check the typo");
    }
    return found;
}

// Drops the record from both lists without stopping its source. Stop(name) searches the playing
// list, so it has to be called before this to silence the sound.
void SoundManager::RemoveSoundByName(const std::string& n) {
    auto named = [&](const std::shared_ptr<Sound>& sound) { return sound->name == n; };
    std::erase_if(State().allSounds, named);
    std::erase_if(State().allPlaying, named);
}

void SoundManager::RemoveAllSounds(SoundList& list,
                                   const std::function<bool(const Sound&)>& predicate) {
    std::erase_if(list, [&](const std::shared_ptr<Sound>& sound) { return predicate(*sound); });
}

void SoundManager::RemoveAllNormalSounds() {
    auto normal = [](const Sound& sound) { return !sound.isStreamSound && !sound.isResourceSound; };
    RemoveAllSounds(State().allSounds, normal);
    RemoveAllSounds(State().allPlaying, normal);
}

void SoundManager::RemoveAllStreamSounds() {
    auto stream = [](const Sound& sound) { return sound.isStreamSound; };
    RemoveAllSounds(State().allSounds, stream);
    RemoveAllSounds(State().allPlaying, stream);
}

void SoundManager::RemoveAllResourceSounds() {
    auto resource = [](const Sound& sound) { return sound.isResourceSound; };
    RemoveAllSounds(State().allSounds, resource);
    RemoveAllSounds(State().allPlaying, resource);
}

void SoundManager::RemoveAllSounds() {
    State().allSounds.clear();
    State().allPlaying.clear();
}

// Switches the background music by entries of the form "scene;music". The loaded scene's name is
// lower-cased and stripped of spaces, so "Level 1" is compared as "level1", and the entry's scene
// part has to be written without spaces to match. When several entries fit, the last one counts.
void SoundManager::OnSceneLoaded(const std::string& sceneName) {
    SoundState& s = State();
    std::string newLevel;
    for (char c : Lower(sceneName)) {
        if (c != ' ') newLevel += c;
    }
    std::string newMusic;
    std::string oldMusic;
    for (const std::string& entry : s.startingBkgsSounds) {
        size_t split = entry.find(';');
        std::string scene = Lower(entry.substr(0, split));
        std::string music = split == std::string::npos ? std::string() : entry.substr(split + 1);
        if (scene == newLevel) newMusic = music;
        if (scene == s.oldLevel) oldMusic = music;
    }
    // With dontStopIfSameSound the music plays on when both scenes name the same one. Otherwise
    // "None" stops the old music and starts nothing.
    if (!s.dontStopIfSameSound || newMusic != oldMusic) {
        Stop(oldMusic);
        if (newMusic != "None") Play(newMusic);
    }
    // Set last, because the loop above still needs the previous scene to find oldMusic.
    s.oldLevel = Lower(sceneName);
}

// ---- Inspection ----

SoundManager* SoundManager::SMInstance() {
    return State().instance.Get();
}
const SoundManager::SoundList& SoundManager::RegisteredSounds() {
    return State().allSounds;
}
const SoundManager::SoundList& SoundManager::PlayingSounds() {
    return State().allPlaying;
}

std::vector<AudioSource*> SoundManager::Sources() {
    std::vector<AudioSource*> out;
    for (const auto& ref : State().pool) {
        if (AudioSource* source = ref.Get()) out.push_back(source);
    }
    return out;
}

AudioSource* SoundManager::CurrentPlaying() {
    return State().currentPlaying.Get();
}

// The frame driver's own reset, which runs first, drops the upkeep hook.
void SoundManager::ResetForTests() {
    // Also zeroes upkeepHook, so the next Awake adds the hook again.
    State() = SoundState();
}
