// The one writer of the game's time scale (Time.h) while the game runs: a chosen speed and a
// hold on top of it.
// - SetSpeed(s): the chosen speed (the HUD's 1 or 2), in force until told otherwise; while a
//   hold is on it is remembered and takes over at the release.
// - Hold(factor): the game runs at factor, whatever the chosen speed (the slow motion while a
//   card is held). Holds do not nest: a second hold replaces the factor, one release ends it.
// - Release(): back to the chosen speed.
// - ResetToNormal(): speed 1 and no hold.
// Speeds and factors must be finite and not negative; other values are logged and ignored.
#pragma once

namespace platform {

class TimeScaleService {
public:
    static void SetSpeed(float speed);
    static void Hold(float factor);
    static void Release();
    static void ResetToNormal();

    static float Speed();
    static bool IsHeld();

    static void ResetForTests();
};

}  // namespace platform
