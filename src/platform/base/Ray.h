// A ray in world space: an origin and a unit direction.
#pragma once

#include "platform/base/Vector3.h"

namespace platform {

struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
