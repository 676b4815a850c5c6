// A UI image: a graphic that shows a sprite, simple, sliced, tiled or filled.
#pragma once

#include "platform/Graphic.h"

namespace platform {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    Type GetType() const { return _type; }
    void SetType(Type t) { _type = t; }
    // For Filled images: the shown part, 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float v) { _fillAmount = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

private:
    Type _type = Type::Simple;
    float _fillAmount = 1.0f;
};

}  // namespace platform
