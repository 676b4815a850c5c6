/*
 * Caches the controller found above a node and searches again whenever the cached reference is
 * empty.
 */
#include "platform/backdrop/WorldSpeedLink.h"

#include <string>

#include "platform/backdrop/WorldSpeedController.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace platform {

WorldSpeedController* WorldSpeedLink::Get(const GameObject& node, const char* who) {
    if (WorldSpeedController* world = _world.Get())
        return world;
    // After a failed search the parents are not walked again until Reset, so a controller added
    // later is found only after the part is enabled anew.
    if (_warned)
        return nullptr;
    WorldSpeedController* world = node.GetComponentInParent<WorldSpeedController>();
    if (world == nullptr) {
        _warned = true;
        Log::Warning(std::string(who) + " \"" + node.Name() +
                     "\" has no world-speed controller above it and stands still");
        return nullptr;
    }
    _world = WeakRef<WorldSpeedController>(world);
    return world;
}

}  // namespace platform
