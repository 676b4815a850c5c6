/*
 * Makes tweens and runs them. A factory captures the start value, the end value and a setter in
 * one function and passes it to Start, which adds the core to a shared list unless it ends at
 * once. Tick walks that list in order, advances or ends the cores, and erases the ended ones after
 * the loop. Killing marks a core as ended and leaves it in the list until the next Tick.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/base/Xoshiro256.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

constexpr uint64_t kShakeSeed = 0x5EEDC0DE;

struct Library {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    Xoshiro256 random{kShakeSeed};
};

Library& Lib() {
    static Library lib;
    return lib;
}

// Not clamped, so the back curves can overshoot: an eased value of 1.1 between 0 and 10 gives 11.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Interpolates from start to end; the final step lands on end exactly.
template <typename T, typename Set>
std::function<void(float, bool)> Between(T start, T end, Set set) {
    // The end value is returned as it is because the formula can miss it by rounding: as floats,
    // from 1e8 to 1 at t = 1 it gives 0, since 1 - 1e8 rounds to -1e8.
    return [start, end, set](float eased, bool final) {
        set(final ? end : Lerp(start, end, eased));
    };
}

// The setters made below hold plain references to their target. They rely on the target being
// passed here too, because Tick and End ask TargetGone before they apply a value.
Tween Start(float duration, Object* target, std::function<void(float, bool)> apply) {
    auto core = std::make_shared<TweenCore>();
    core->duration = duration;
    core->hasTarget = target != nullptr;
    core->target = target;
    core->apply = std::move(apply);
    // Negated so that a NaN duration ends here as well as 0 and negative ones. This also keeps
    // zero out of the division in Tick. Such a tween has ended before the caller gets its handle,
    // so a later SetEase changes nothing.
    if (!(duration > 0.0f)) {
        core->End(true);
        return Tween(core);
    }
    Lib().tweens.push_back(core);
    return Tween(core);
}

float Uniform(float lo, float hi) {
    // Keeps the top 24 of 64 random bits, as many as a float holds exactly, so unit runs from 0 to
    // 16777215 / 16777216 and stays below 1.
    float unit = static_cast<float>(Lib().random.Next() >> 40) / static_cast<float>(1 << 24);
    return lo + (hi - lo) * unit;
}

// Waypoints of a shake: from zero through the shakes back to zero.
std::vector<Vector3> ShakePath(float duration, Vector3 strength, int vibrato, float randomness,
                               bool fadeOut) {
    // At least two shakes, even for a tiny duration. A vibrato of 10 over 0.5 seconds gives 5
    // shakes, and a path of 7 points with the zero at both ends.
    int shakes = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> path{Vector3::Zero()};
    float angle = Uniform(0.0f, 360.0f);
    for (int i = 0; i < shakes; ++i) {
        // Swings to the opposite side, give or take randomness: from 30 degrees with a randomness
        // of 90 the next angle lies between 120 and 300. The sum is not wrapped, which sine and
        // cosine don't mind.
        if (i > 0) angle += 180.0f + Uniform(-randomness, randomness);
        // With 5 shakes the factors are 1, 0.8, 0.6, 0.4 and 0.2, and the closing zero point
        // finishes the fade.
        float fade = fadeOut ? static_cast<float>(shakes - i) / static_cast<float>(shakes) : 1.0f;
        float rad = angle * std::numbers::pi_v<float> / 180.0f;
        Vector3 dir{std::cos(rad), std::sin(rad), Uniform(-1.0f, 1.0f)};
        path.push_back(Vector3::Scale(strength, dir) * fade);
    }
    path.push_back(Vector3::Zero());
    return path;
}

Vector3 AlongPath(const std::vector<Vector3>& path, float t) {
    float segments = static_cast<float>(path.size() - 1);
    // The clamp holds an overshooting curve at the ends of the path.
    float at = std::clamp(t, 0.0f, 1.0f) * segments;
    // At t = 1 the index would be the last point, which has no next one. Capping it at the last
    // segment leaves a fraction of 1, which is that same last point.
    size_t i = std::min(static_cast<size_t>(at), path.size() - 2);
    return Lerp(path[i], path[i + 1], at - static_cast<float>(i));
}

}  // namespace

Tween Tweens::MoveTo(Transform& t, Vector3 worldTarget, float duration) {
    return Start(duration, &t,
                 Between(t.Position(), worldTarget, [&t](Vector3 v) { t.SetPosition(v); }));
}

Tween Tweens::MoveBy(Transform& t, Vector3 worldOffset, float duration) {
    // The end point is fixed now, so two moves by 10 started together from 0 both end at 10, not
    // 20.
    return MoveTo(t, t.Position() + worldOffset, duration);
}

Tween Tweens::MoveXTo(Transform& t, float worldX, float duration) {
    return Start(duration, &t, Between(t.Position().x, worldX, [&t](float x) {
                     // Read again at every step, so changes made to y and z while the tween runs
                     // are kept.
                     Vector3 p = t.Position();
                     p.x = x;
                     t.SetPosition(p);
                 }));
}

Tween Tweens::LocalMoveTo(Transform& t, Vector3 target, float duration) {
    return Start(duration, &t,
                 Between(t.LocalPosition(), target, [&t](Vector3 v) { t.SetLocalPosition(v); }));
}

Tween Tweens::LocalMoveBy(Transform& t, Vector3 offset, float duration) {
    return LocalMoveTo(t, t.LocalPosition() + offset, duration);
}

Tween Tweens::AnchorPosTo(RectTransform& r, Vector2 target, float duration) {
    return Start(duration, &r, Between(r.AnchoredPosition(), target,
                                       [&r](Vector2 v) { r.SetAnchoredPosition(v); }));
}

Tween Tweens::AnchorPosBy(RectTransform& r, Vector2 offset, float duration) {
    return AnchorPosTo(r, r.AnchoredPosition() + offset, duration);
}

Tween Tweens::AnchorPosXTo(RectTransform& r, float x, float duration) {
    return Start(duration, &r, Between(r.AnchoredPosition().x, x, [&r](float v) {
                     // Takes the current y, so an x tween and a y tween can run on one rectangle
                     // together.
                     r.SetAnchoredPosition({v, r.AnchoredPosition().y});
                 }));
}

Tween Tweens::AnchorPosYTo(RectTransform& r, float y, float duration) {
    return Start(duration, &r, Between(r.AnchoredPosition().y, y, [&r](float v) {
                     r.SetAnchoredPosition({r.AnchoredPosition().x, v});
                 }));
}

Tween Tweens::ScaleTo(Transform& t, Vector3 target, float duration) {
    return Start(duration, &t,
                 Between(t.LocalScale(), target, [&t](Vector3 v) { t.SetLocalScale(v); }));
}

Tween Tweens::ScaleTo(Transform& t, float target, float duration) {
    return ScaleTo(t, Vector3(target, target, target), duration);
}

Tween Tweens::ColorTo(Graphic& g, Color target, float duration) {
    return Start(duration, &g, Between(g.GetColor(), target, [&g](Color c) { g.SetColor(c); }));
}

Tween Tweens::FadeTo(Graphic& g, float alpha, float duration) {
    return Start(duration, &g, Between(g.GetColor().a, alpha, [&g](float a) {
                     // Reads the colour afresh, so a change of red, green or blue during the fade
                     // survives.
                     Color c = g.GetColor();
                     c.a = a;
                     g.SetColor(c);
                 }));
}

Tween Tweens::FillAmountTo(Image& image, float target, float duration) {
    return Start(duration, &image, Between(image.FillAmount(), target,
                                           [&image](float v) { image.SetFillAmount(v); }));
}

Tween Tweens::TextTo(Text& text, std::string target, float duration) {
    std::string from = text.GetText();
    size_t visible = RichText::VisibleLength(target);
    return Start(duration, &text, [&text, from = std::move(from), target = std::move(target),
                                   visible](float eased, bool final) {
        if (final) {
            text.SetText(target);
            return;
        }
        // The clamp matters because a back curve can go below 0, and a negative count would turn
        // into a huge size_t. With 12 visible characters an eased value of 0.3 gives 3.6, so 4 are
        // shown.
        auto shown = static_cast<size_t>(std::lround(std::clamp(eased, 0.0f, 1.0f) *
                                                     static_cast<float>(visible)));
        // The new text's start is followed by what the old text has beyond that point: "abcd" to
        // "wxyz" with 2 shown reads "wxcd".
        text.SetText(RichText::Reveal(target, shown) +
                     std::string(RichText::RestAfter(from, shown)));
    });
}

Tween Tweens::FloatTo(float from, float to, float duration, std::function<void(float)> setter,
                      Object* target) {
    // Without a setter the tween still runs and completes, as a plain timer, because Apply reports
    // success when there is nothing to apply. Wrapping the empty setter in Between would make a
    // function that throws when called.
    if (!setter) return Start(duration, target, nullptr);
    return Start(duration, target, Between(from, to, std::move(setter)));
}

Tween Tweens::ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
    // The centre of the shake. A shake killed without completing leaves the transform where it
    // last was, and a new one would then take that point as its centre.
    Vector3 origin = t.LocalPosition();
    auto path = ShakePath(duration, strength, vibrato, randomness, fadeOut);
    auto apply = [&t, origin, path = std::move(path), snapping](float eased, bool final) {
        if (final) {
            // The start is put back unrounded, even with snapping.
            t.SetLocalPosition(origin);
            return;
        }
        Vector3 p = origin + AlongPath(path, eased);
        if (snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
        t.SetLocalPosition(p);
    };
    return Start(duration, &t, std::move(apply));
}

Tween Tweens::ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut) {
    Quaternion origin = t.LocalRotation();
    auto path = ShakePath(duration, strength, vibrato, randomness, fadeOut);
    return Start(duration, &t, [&t, origin, path = std::move(path)](float eased, bool final) {
        t.SetLocalRotation(final ? origin : origin * Quaternion::Euler(AlongPath(path, eased)));
    });
}

void Tweens::PauseAll() {
    // Pausing runs no callbacks, so the list can't change here and needs no copy.
    for (auto& c : Lib().tweens) Tween(c).Pause();
}

void Tweens::PlayAll() {
    for (auto& c : Lib().tweens) Tween(c).Play();
}

void Tweens::TogglePauseAll() {
    for (auto& c : Lib().tweens) Tween(c).TogglePause();
}

void Tweens::KillAll(bool complete) {
    // Callbacks may start tweens; those survive.
    auto all = Lib().tweens;
    for (auto& c : all) c->End(complete);
}

int Tweens::KillTweensOf(const Object& target, bool complete) {
    int count = 0;
    auto all = Lib().tweens;
    for (auto& c : all) {
        // Ended is asked as the loop goes, because a callback of an earlier kill may have ended
        // this one too, and it must not be counted. The match is on the very object: a tween made
        // for a Transform is not found through its GameObject.
        if (!c->Ended() && c->hasTarget && c->target.Get() == &target) {
            c->End(complete);
            ++count;
        }
    }
    return count;
}

int Tweens::ActiveCount() {
    int count = 0;
    for (auto& c : Lib().tweens) count += c->Ended() ? 0 : 1;
    return count;
}

void Tweens::Tick(float dt) {
    auto& tweens = Lib().tweens;
    // Fixed before the loop, so tweens that callbacks append wait for the next tick.
    size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, since a callback that starts a tween can make the vector
        // reallocate and leave a reference dangling.
        std::shared_ptr<TweenCore> core = tweens[i];
        if (core->Ended()) continue;
        // Comes before the pause check, so a paused tween also dies with its target.
        if (core->TargetGone()) {
            core->End(false);
            continue;
        }
        if (core->state == TweenState::Paused) continue;
        core->elapsed += dt;
        // A step past the end is capped: 0.48 + 0.05 on a duration of 0.5 gives 1, and the tween
        // ends this frame.
        float progress = std::min(1.0, core->elapsed / core->duration);
        if (progress >= 1.0f) {
            core->End(true);
        } else if (!core->Apply(progress)) {
            // A setter that threw would likely throw again next frame, so the tween is killed
            // after the first time.
            core->End(false);
        }
    }
    // Done after the loop because erasing inside it would shift the indexes. The rest keep their
    // order, and so tweens go on running in the order they were made.
    std::erase_if(tweens, [](const std::shared_ptr<TweenCore>& c) { return c->Ended(); });
}

void Tweens::ResetForTests() {
    Library& lib = Lib();
    // Dropped without End: no callback runs, and a handle still held goes on reading as active
    // though its tween no longer advances.
    lib.tweens.clear();
    // Seeding again makes shakes repeat the same draws after a reset.
    lib.random.Seed(kShakeSeed);
}

}  // namespace platform
