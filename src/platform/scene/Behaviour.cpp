#include "platform/scene/Behaviour.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/NodeChanges.h"
#include "platform/scene/Scene.h"

namespace platform {

Behaviour::~Behaviour() {
    // A behaviour is destroyed with its node, after its node told the scene. Never leave a
    // dangling entry in the live list even if that was skipped.
    if (_live) Scene::Deactivate(this, false);
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    GameObject& go = GetGameObject();
    NodeChanges::Changed(go);
    if (!go.ActiveInHierarchy() || go.IsDestroying()) return;
    if (enabled) {
        Scene::Activate(this);
    } else {
        Scene::Deactivate(this);
    }
}

// Reached only by a class that does not override the hook: that class is left out of the walk.
void Behaviour::FixedUpdate() { Scene::HasNoHook(this, 1); }
void Behaviour::Update() { Scene::HasNoHook(this, 2); }
void Behaviour::LateUpdate() { Scene::HasNoHook(this, 3); }

bool Behaviour::IsActiveAndEnabled() const { return _enabled && GetGameObject().ActiveInHierarchy(); }

}  // namespace platform
