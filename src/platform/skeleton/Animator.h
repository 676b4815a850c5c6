// An animator: plays the states of its controller (AnimatorController.h) on the node it sits on
// and the nodes below it, one state at a time on layer 0, the only layer.
//
// - It enters the controller's default state when it wakes. Play(name or hash, layer 0,
//   normalizedTime) enters a state from that point of it (0 its start) and poses the nodes at
//   once; an unknown state or another layer is logged and changes nothing.
// - While enabled and active it advances by the scaled frame time x speed x the state's speed.
//   A looping state wraps; one that does not loop holds its end, or enters its "next" state.
//   A disabled animator holds its pose.
// - GetCurrentAnimatorStateInfo tells which state plays and how far (normalizedTime counts
//   whole plays: 1.5 is half-way through the second loop, and a state that does not loop stops
//   at 1); StateChangeCount grows on every entry into a state, so a caller can tell whether the
//   state changed since it last looked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/AnimatorController.h"

namespace platform {

struct AnimatorStateInfo {
    int32_t shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;

    bool IsName(std::string_view name) const;
};

class Animator : public Behaviour {
public:
    static int32_t StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    // Takes effect at once: the default state is entered.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void Play(std::string_view stateName, int32_t layer = 0, float normalizedTime = 0.0f);
    void Play(int32_t stateNameHash, int32_t layer = 0, float normalizedTime = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer = 0) const;
    // Empty before any state.
    const std::string& CurrentStateName() const;
    bool HasState(std::string_view stateName) const;
    int64_t StateChangeCount() const { return _stateChanges; }

    // "controller" (a path) and "speed".
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Enter(int32_t state, float time);
    void Sample();
    const AnimatorController::State* Current() const;

    std::shared_ptr<const AnimatorController> _controller;
    std::string _controllerPath;
    float _speed = 1.0f;
    int32_t _state = -1;
    float _time = 0.0f;
    int64_t _stateChanges = 0;
    std::vector<WeakRef<Transform>> _targets;  // per curve of the current state
};

}  // namespace platform
