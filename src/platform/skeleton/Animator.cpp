/*
 * Advances a clock through one state at a time and writes the state's curves onto nodes. Every
 * change of state goes through Enter, which looks up the nodes the curves drive and poses them at
 * once; after that Update moves the clock and Sample writes the values. The targets run parallel
 * to the current state's curves, so the two must change together. A state index of -1 means no
 * state, and then nothing is written.
 */
#include "platform/skeleton/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/NameHash.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace platform {

int32_t Animator::StringToHash(std::string_view name) {
    return NameHash(name);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Compares hashes, so names that share a hash are not told apart.
    return shortNameHash == NameHash(name);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _controllerPath = _controller ? _controller->Path() : std::string();
    // The old index and targets belong to the old controller and must go before anything reads
    // them. With a null controller the nodes keep their last pose.
    _state = -1;
    _targets.clear();
    if (_controller) Enter(_controller->DefaultState(), 0.0f);
}

void Animator::Play(std::string_view stateName, int32_t layer, float normalizedTime) {
    if (layer != 0 || _controller == nullptr) {
        Log::Warning("animator on '" + GetGameObject().Name() + "': no layer " +
                     std::to_string(layer) + " to play '" + std::string(stateName) + "' on");
        return;
    }
    int32_t state = _controller->FindState(stateName);
    if (state < 0) {
        Log::Warning("animator on '" + GetGameObject().Name() + "': no state '" +
                     std::string(stateName) + "'");
        return;
    }
    // From plays to seconds: 0.5 of a 2 second state is 1 second in. A looping state accepts more
    // than 1; 1.5 gives 3 seconds, shown as 1.
    Enter(state, normalizedTime * _controller->States()[static_cast<size_t>(state)].duration);
}

void Animator::Play(int32_t stateNameHash, int32_t layer, float normalizedTime) {
    // A missing controller and a wrong layer both become -1 and share the warning below.
    int32_t state = _controller && layer == 0 ? _controller->FindStateByHash(stateNameHash) : -1;
    if (state < 0) {
        Log::Warning("animator on '" + GetGameObject().Name() + "': no state of hash " +
                     std::to_string(stateNameHash) + " on layer " + std::to_string(layer));
        return;
    }
    Enter(state, normalizedTime * _controller->States()[static_cast<size_t>(state)].duration);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
    AnimatorStateInfo info;
    const AnimatorController::State* s = layer == 0 ? Current() : nullptr;
    if (s == nullptr) return info;
    info.shortNameHash = s->hash;
    info.length = s->duration;
    info.loop = s->loop;
    // The clock of a looping state is not wrapped, so 3 seconds of a 2 second state reads 1.5. A
    // state of no length counts as played through.
    info.normalizedTime = s->duration > 0.0f ? _time / s->duration : 1.0f;
    // Play can enter beyond the end, and the clock is not pulled back until the next Update.
    if (!s->loop) info.normalizedTime = std::min(info.normalizedTime, 1.0f);
    return info;
}

const std::string& Animator::CurrentStateName() const {
    // Static, because a reference to it is returned.
    static const std::string kNone;
    const AnimatorController::State* s = Current();
    return s ? s->name : kNone;
}

bool Animator::HasState(std::string_view stateName) const {
    return _controller != nullptr && _controller->FindState(stateName) >= 0;
}

void Animator::VisitFields(FieldVisitor& visitor) {
    std::string path = _controllerPath;
    visitor.Field("controller", path);
    // The visitor may read or replace the path. Only a real change reloads, so visiting with the
    // same path leaves the playing state alone.
    if (path != _controllerPath) {
        _controllerPath = path;
        _controller = path.empty() ? nullptr : AnimatorController::Load(path);
        // No state is entered here; -1 is what Awake looks for.
        _state = -1;
        _targets.clear();
    }
    visitor.Field("speed", _speed);
}

void Animator::Awake() {
    // A state entered before waking, by Play or SetController, is kept.
    if (_controller != nullptr && _state < 0) Enter(_controller->DefaultState(), 0.0f);
}

void Animator::Update() {
    const AnimatorController::State* s = Current();
    if (s == nullptr) return;
    _time += Time::DeltaTime() * _speed * s->speed;
    if (!s->loop && _time >= s->duration) {
        if (s->next >= 0) {
            // The overshoot carries over: a 1 second state at 1.05 starts the next at 0.05. At
            // most one state is left per Update.
            Enter(s->next, _time - s->duration);
            // Enter has already posed the nodes, and s still points at the state just left.
            return;
        }
        // Keeps the clock from growing while the end pose is held.
        _time = s->duration;
    }
    Sample();
}

const AnimatorController::State* Animator::Current() const {
    if (_controller == nullptr || _state < 0) return nullptr;
    return &_controller->States()[static_cast<size_t>(_state)];
}

void Animator::Enter(int32_t state, float time) {
    _state = state;
    _time = std::max(time, 0.0f);
    // Entering the same state again counts too.
    ++_stateChanges;
    _targets.clear();
    for (const AnimatorController::Curve& curve : Current()->curves) {
        // Looked up once per entry, not per frame, so a node added later is not driven until a
        // state is next entered. A path that finds nothing still takes its place, keeping indexes
        // in line with the curves.
        Transform* t = curve.path.empty() ? &GetTransform() : GetTransform().Find(curve.path);
        _targets.emplace_back(t);
    }
    Sample();
}

void Animator::Sample() {
    const AnimatorController::State* s = Current();
    if (s == nullptr) return;
    // The duration test keeps fmod away from zero. Exactly at a loop's end this gives 0, the first
    // pose.
    float t = s->loop && s->duration > 0.0f ? std::fmod(_time, s->duration)
                                            : std::min(_time, s->duration);
    for (size_t i = 0; i < s->curves.size() && i < _targets.size(); ++i) {
        Transform* target = _targets[i].Get();
        // The node was not found on entry or has since been destroyed; the other curves still
        // apply.
        if (target == nullptr) continue;
        const AnimatorController::Curve& curve = s->curves[i];
        float v = curve.Sample(t);
        using P = AnimatorController::Property;
        switch (curve.property) {
            case P::PositionX:
            case P::PositionY: {
                // Read, change one component, write back: X and Y are separate curves, and an axis
                // without one keeps its value.
                Vector3 p = target->LocalPosition();
                (curve.property == P::PositionX ? p.x : p.y) = v;
                target->SetLocalPosition(p);
                break;
            }
            case P::RotationZ: {
                Vector3 e = target->LocalEulerAngles();
                e.z = v;
                target->SetLocalEulerAngles(e);
                break;
            }
            case P::ScaleX:
            case P::ScaleY: {
                Vector3 sc = target->LocalScale();
                (curve.property == P::ScaleX ? sc.x : sc.y) = v;
                target->SetLocalScale(sc);
                break;
            }
            case P::Active:
                // A number stands for a switch here: 0.5 and above is on, 0.49 is off.
                target->GetGameObject().SetActive(v >= 0.5f);
                break;
        }
    }
}

}  // namespace platform
