// How a moving part of the backdrop reaches its scene's world-speed controller (detail header of
// the backdrop): the nearest controller on its node or above it, looked up at the first frame it
// needs one and again after every Reset (its OnEnable), so a part built in code before its
// controller, or moved under another scene, still finds the right one. A part without a
// controller warns once per Reset and stands still.
#pragma once

#include "platform/scene/Object.h"

namespace platform {

class GameObject;
class WorldSpeedController;

class WorldSpeedLink {
public:
    void Reset() {
        _world = nullptr;
        _warned = false;
    }
    // `who` names the kind of part in the warning.
    WorldSpeedController* Get(const GameObject& node, const char* who);

private:
    WeakRef<WorldSpeedController> _world;
    bool _warned = false;
};

}  // namespace platform
