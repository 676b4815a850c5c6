/*
 * Turns tween progress into eased progress with one closed formula per curve. The ends are
 * answered before the switch, so rounding in a formula can't leave a tween just short of 0 or 1.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Ease::InOutBack: {
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((kBackInOut + 1.0f) * u - kBackInOut));
            // Moves the second half to -1..0. At t = 0.5 this gives 0.5 * (-1 + 2) = 0.5, the
            // value where the first half stops.
            u -= 2.0f;
            return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
        }
        case Ease::OutCirc: {
            float u = t - 1.0f;
            return std::sqrt(std::max(0.0f, 1.0f - u * u));
        }
    }
    return t;
}

}  // namespace platform
