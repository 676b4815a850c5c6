// Easing curves of tweens: progress 0..1 in, eased progress out, with Evaluate(e, 0) = 0 and
// Evaluate(e, 1) = 1 exactly. The back curves overshoot (out-back passes 1 before settling);
// OutQuad is the default of every tween that names none.
#pragma once

#include <array>
#include <string_view>

namespace platform {

enum class Ease { Linear, OutQuad, InOutQuad, InBack, OutBack, InOutBack, OutCirc };

inline constexpr std::array<std::string_view, 7> kEaseNames = {
    "Linear", "OutQuad", "InOutQuad", "InBack", "OutBack", "InOutBack", "OutCirc"};

class Easing {
public:
    static float Evaluate(Ease ease, float t);
};

}  // namespace platform
