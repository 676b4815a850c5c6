// The tracks of the game's sounds. soundTrack is the track a sound plays on; track adds All, the
// target of volume, mute and queries over every track. The two are matched by name (and value).
#pragma once

enum class soundTrack { BackgroundSound = 0, EffectSound = 1, VoiceSound = 2 };

enum class track { BackgroundSound = 0, EffectSound = 1, VoiceSound = 2, All = 3 };

inline track ToTrack(soundTrack t) {
    return static_cast<track>(static_cast<int>(t));
}

// "BackgroundSound", "EffectSound", "VoiceSound", "All".
const char* TrackName(track t);
