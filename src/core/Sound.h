// One sound the SoundManager knows: what it plays (a clip, or a resource path or URL to fetch it
// from), by which name it is played, on which track, and the state of its last playing. The
// registered list and the playing list share the records.
//
// Fades and event triggers are only prepared when a sound plays (a fade-in sound starts at
// volume 0; the fade-out start and the trigger time are computed): nothing changes a volume over
// time or sends a trigger.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SoundEventType.h"
#include "core/SoundTrack.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

struct Sound {
    std::shared_ptr<const platform::AudioClip> clip;
    std::string name;
    soundTrack track = soundTrack::BackgroundSound;
    bool loop = false;

    bool fadeIn = false;
    float timeToFadeIn = 0.0f;
    float controllerFadeIn = 0.0f;
    bool fadeOut = false;
    float timeToFadeOut = 0.0f;

    bool _3D = false;
    platform::Vector3 v3Target = platform::Vector3::Zero();
    platform::WeakRef<platform::GameObject> tTarget;
    bool followObject = false;

    bool trigger = false;
    bool stream = false;
    platform::WeakRef<platform::GameObject> targetForTrigger;
    std::string functionForTrigger;
    float timeToTrigger = 0.0f;

    float timeInEditor = 0.0f;
    bool isP = false;

    std::string language;  // "All" matches every language
    std::vector<std::string> allLenguages;
    int languageIndexHolder = 0;

    std::string URL;
    std::string nameInResourceFolder;
    bool isStreamSound = false;
    bool isResourceSound = false;

    platform::WeakRef<platform::AudioSource> currentSource;
    bool isPreviwing = false;
    bool pauseEffect = false;  // the frame upkeep leaves the sound alone
    bool showCarac = false;
    bool canShootEvent = false;

    float stopAt = 0.0f;  // above 0: the play position at which the upkeep stops it
    float controllerFadeOut = 0.0f;
    float fadeOutTimer = 0.0f;
    float delayToPlay = 0.0f;
    float lastPlayTime = 0.0f;  // game time of its last start by resource path

    void Stop();
    void Pause(bool value);
    Sound& SetEventTrigger(soundEventType type, std::string func, platform::GameObject* target);
    Sound& SetEventTriggerCustom(std::string func, platform::GameObject* target,
                                 float secondsToTriggerEvent);
};
