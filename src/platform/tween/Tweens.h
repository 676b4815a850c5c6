// The tween library: tweens that move a value to a target over a duration of scaled game time
// (they follow the time scale and stand still while it is 0), and the clock that runs them.
//
// Every tween starts from the value it finds when it is made ("By" forms end at that value plus
// the offset), eases with OutQuad unless SetEase names another, ends exactly at its end value,
// and then completes (Tween.h). A duration of 0 or less jumps to the end value and completes at
// once. A tween made for a node's transform or widget dies without completing when that node is
// destroyed (also while its destruction waits for the end of the frame).
//
// The clock: Tick runs once per frame after Update (UIRuntime.h), advancing every active tween
// by the frame's scaled time in the order the tweens were made; a tween made during the tick
// starts at the next one. Pause and toggle work per tween (Tween.h) and on all at once.
//
// Shakes use the library's own random stream (fixed seed), so they never shift the game's
// random draws.
#pragma once

#include <functional>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/tween/Tween.h"

namespace platform {

class Graphic;
class Image;
class Object;
class RectTransform;
class Text;
class Transform;

class Tweens {
public:
    static Tween MoveTo(Transform& t, Vector3 worldTarget, float duration);
    static Tween MoveBy(Transform& t, Vector3 worldOffset, float duration);
    // Only the world x moves; y and z stay as they are while it runs.
    static Tween MoveXTo(Transform& t, float worldX, float duration);
    static Tween LocalMoveTo(Transform& t, Vector3 target, float duration);
    static Tween LocalMoveBy(Transform& t, Vector3 offset, float duration);
    static Tween AnchorPosTo(RectTransform& r, Vector2 target, float duration);
    static Tween AnchorPosBy(RectTransform& r, Vector2 offset, float duration);
    static Tween AnchorPosXTo(RectTransform& r, float x, float duration);
    static Tween AnchorPosYTo(RectTransform& r, float y, float duration);
    static Tween ScaleTo(Transform& t, Vector3 target, float duration);
    static Tween ScaleTo(Transform& t, float target, float duration);
    static Tween ColorTo(Graphic& g, Color target, float duration);
    // Only the alpha moves.
    static Tween FadeTo(Graphic& g, float alpha, float duration);
    static Tween FillAmountTo(Image& image, float target, float duration);
    // Typewriter: from the label's current text to the new one, the new text's characters
    // revealed one by one over the old text's (RichText::Reveal; tags are never cut); ends on
    // exactly the new text.
    static Tween TextTo(Text& text, std::string target, float duration);
    // Any value through a setter; with a target, the tween dies with the target's node.
    static Tween FloatTo(float from, float to, float duration, std::function<void(float)> setter,
                         Object* target = nullptr);
    // Shakes around the local position (or local rotation, in degrees per axis) it starts
    // from: vibrato shakes per second, each in a direction within randomness degrees of the
    // opposite of the last (0 to 180), strength per axis, shrinking to nothing with fadeOut;
    // snapping rounds positions to whole units. Ends back at the start.
    static Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false,
                               bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);

    static void PauseAll();
    static void PlayAll();
    // Pauses every playing tween and plays every paused one.
    static void TogglePauseAll();
    static void KillAll(bool complete = false);
    // Kills the tweens whose target is that object (a node or a component); how many.
    static int KillTweensOf(const Object& target, bool complete = false);
    // Tweens playing or paused.
    static int ActiveCount();

    static void Tick(float scaledDeltaTime);
    static void ResetForTests();
};

}  // namespace platform
