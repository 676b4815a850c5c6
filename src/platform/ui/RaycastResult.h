// One graphic under a screen point, as hit-testing reports it (topmost first).
#pragma once

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Object.h"

namespace platform {

class GameObject;
class Graphic;

struct RaycastResult {
    WeakRef<GameObject> gameObject;
    WeakRef<Graphic> graphic;
    Vector3 worldPosition;   // where the pointer's ray meets the graphic
    Vector2 screenPosition;
    int sortingOrder = 0;    // of the graphic's batch
    int depth = 0;           // draw order over all canvases, higher is in front

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace platform
