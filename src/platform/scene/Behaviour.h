// A component with the engine's lifecycle hooks.
//
// Order, for a behaviour whose node is active in the hierarchy:
// - Awake: once, when the behaviour is added to an active node or its node first becomes active
//   (whether or not the behaviour is enabled).
// - OnEnable: right after Awake when enabled, and whenever it becomes enabled and active again.
// - Start: once, before its first Update: at the start of the next frame's behaviour phase.
// - FixedUpdate, Update, LateUpdate: every frame while enabled and active (see FrameDriver.h).
// - OnDisable: when it is disabled, its node leaves the active hierarchy, or it is destroyed
//   while enabled.
// - OnDestroy: once, when its node is destroyed, if Awake ran.
// - OnApplicationQuit / OnApplicationPause / OnApplicationFocus: to every enabled, active
//   behaviour, in the order they were enabled.
// Within one frame, behaviours run in the order in which they were (last) enabled; activating a
// subtree enables its behaviours depth first, parents before children, in component order.
// A node made from a template or copied from a live node wakes only once it is complete: every
// component of it exists, with its fields set, before the first Awake (NodeTemplate.h).
// A hook that throws is logged; the other behaviours still run.
//
// The frame walks only the behaviours whose class overrides FixedUpdate, Update or LateUpdate:
// the empty hooks here tell the scene, the first time one runs, that the class has nothing to
// do in that phase (Scene.h). So an override never calls these three of Behaviour itself (they
// do nothing); calling an intermediate class's own override is fine.
#pragma once

#include <cstddef>

#include "platform/scene/Component.h"

namespace platform {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const override;

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }

private:
    friend class Scene;
    friend class GameObject;

    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  // in the scene's list of enabled, active behaviours
    // Places in the scene's rosters: the live list, then the FixedUpdate, Update and LateUpdate
    // walks; kNotListed where it is not in one.
    static constexpr size_t kNotListed = static_cast<size_t>(-1);
    size_t _slots[4] = {kNotListed, kNotListed, kNotListed, kNotListed};
};

}  // namespace platform
