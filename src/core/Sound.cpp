/*
 * Controls the source of a sound's latest playing and stores its event trigger; Stop and Pause do
 * nothing once that source is gone.
 */
#include "core/Sound.h"

void Sound::Stop() {
    if (platform::AudioSource* source = currentSource.Get()) source->Stop();
}

void Sound::Pause(bool value) {
    platform::AudioSource* source = currentSource.Get();
    if (source == nullptr) return;
    if (value) {
        source->Pause();
    } else {
        source->UnPause();
    }
}

Sound& Sound::SetEventTrigger(soundEventType type, std::string func, platform::GameObject* target) {
    // OnEnd takes the length of the clip held now: 3.5 with a 3.5-second clip, and 0 without a
    // clip, the same as OnStart.
    timeToTrigger = type == soundEventType::OnStart ? 0.0f : (clip ? clip->Length() : 0.0f);
    canShootEvent = true;
    targetForTrigger = target;
    functionForTrigger = std::move(func);
    return *this;
}

Sound& Sound::SetEventTriggerCustom(std::string func, platform::GameObject* target,
                                    float secondsToTriggerEvent) {
    timeToTrigger = secondsToTriggerEvent;
    canShootEvent = true;
    targetForTrigger = target;
    functionForTrigger = std::move(func);
    return *this;
}
