// The game's one way to play sound, by name: background music on the background track
// ("Sound/Background/" + name, looping), battle effects on the effect track ("Sound/Effect/"),
// interface clicks on the voice track ("Sound/Click/").
//
// PlayBackground stops the music that plays (asking again for the same music restarts it) and
// remembers the new one; StopBackground stops what it remembers, if anything.
#pragma once

#include <optional>
#include <string>

class AudioHelper {
public:
    static void PlayBackground(const std::string& clipName);
    static void StopBackground();
    static void PlayEffectAudio(const std::string& effectId, bool loop = false, float delay = 0.0f);
    static void PlaySoundEffectAudio(const std::string& soundEffect, bool loop = false,
                                     float delay = 0.0f);

    // The resource path of the music started last, or none.
    static const std::optional<std::string>& playingBackgroundClipName();

    static void ResetForTests();
};
