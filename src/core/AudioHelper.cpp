/*
 * Maps sound names to resource paths and plays them on the matching track, remembering only the
 * background path so that it can be stopped later.
 */
#include "core/AudioHelper.h"

#include "core/SoundManager.h"

namespace {

std::optional<std::string>& PlayingBackground() {
    static std::optional<std::string> path;
    return path;
}

}  // namespace

void AudioHelper::PlayBackground(const std::string& clipName) {
    // Must come before the new path is stored, since StopBackground stops whatever path is
    // remembered.
    StopBackground();
    std::string path = "Sound/Background/" + clipName;
    SoundManager::Play(path, soundTrack::BackgroundSound, true, 0.0f);
    PlayingBackground() = std::move(path);
}

void AudioHelper::StopBackground() {
    if (!PlayingBackground()) return;
    SoundManager::Stop(*PlayingBackground());
    PlayingBackground().reset();
}

void AudioHelper::PlayEffectAudio(const std::string& effectId, bool loop, float delay) {
    SoundManager::Play("Sound/Effect/" + effectId, soundTrack::EffectSound, loop, delay);
}

void AudioHelper::PlaySoundEffectAudio(const std::string& soundEffect, bool loop, float delay) {
    SoundManager::Play("Sound/Click/" + soundEffect, soundTrack::VoiceSound, loop, delay);
}

const std::optional<std::string>& AudioHelper::playingBackgroundClipName() {
    // This is the full path, such as "Sound/Background/" plus the name, not the bare name given to
    // PlayBackground.
    return PlayingBackground();
}

void AudioHelper::ResetForTests() {
    // Forgets the path without stopping the sound.
    PlayingBackground().reset();
}
