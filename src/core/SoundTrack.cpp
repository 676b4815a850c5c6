/*
 * Turns a track value into its fixed text name; a value outside the enum gives empty text.
 */
#include "core/SoundTrack.h"

const char* TrackName(track t) {
    switch (t) {
        case track::BackgroundSound:
            return "BackgroundSound";
        case track::EffectSound:
            return "EffectSound";
        case track::VoiceSound:
            return "VoiceSound";
        case track::All:
            return "All";
    }
    return "";
}
