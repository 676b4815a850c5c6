// The nine anchor points of a layout rectangle, as (x, y) fractions of the parent's rectangle.
#pragma once

#include "platform/base/Vector2.h"

class UIAnchor {
public:
    static constexpr platform::Vector2 LeftTop{0.0f, 1.0f};
    static constexpr platform::Vector2 Top{0.5f, 1.0f};
    static constexpr platform::Vector2 RightTop{1.0f, 1.0f};
    static constexpr platform::Vector2 LeftCenter{0.0f, 0.5f};
    static constexpr platform::Vector2 Center{0.5f, 0.5f};
    static constexpr platform::Vector2 RightCenter{1.0f, 0.5f};
    static constexpr platform::Vector2 LeftBottom{0.0f, 0.0f};
    static constexpr platform::Vector2 Bottom{0.5f, 0.0f};
    static constexpr platform::Vector2 RightBottom{1.0f, 0.0f};
};
