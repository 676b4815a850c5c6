// The states of an animator (Animator.h), loaded by resource path
// ("UI/DressUp/Role" -> assets/UI/DressUp/Role.controller.json) and kept for the whole run:
//
//   { "defaultState": "Idle",                 optional, default the first state
//     "states": [ { "name": "AttackSword",
//                   "duration": 0.6,          seconds; default the last key's time
//                   "loop": false,            default true
//                   "speed": 1,               default 1
//                   "next": "Idle",           optional: the state that follows when one that
//                                             does not loop has played through
//                   "curves": [ { "path": "Arm_R",   a node below the animator's ("" itself)
//                                 "property": "localEulerAngles.z",
//                                 "keys": [ [0, 0], [0.3, -60], [0.6, 0] ] } ] } ] }
//
// Properties: "localPosition.x", "localPosition.y", "localEulerAngles.z", "localScale.x",
// "localScale.y" (linear between keys, held after the last), and "active" (the node is active
// while the value is 0.5 or more; it steps). A file that does not fit is rejected whole, with
// the reason logged (null).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AnimatorController {
public:
    enum class Property { PositionX, PositionY, RotationZ, ScaleX, ScaleY, Active };

    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };
    struct Curve {
        std::string path;
        Property property = Property::PositionX;
        std::vector<Key> keys;

        float Sample(float time) const;
    };
    struct State {
        std::string name;
        int32_t hash = 0;
        float duration = 0.0f;
        bool loop = true;
        float speed = 1.0f;
        int32_t next = -1;  // index of the following state
        std::vector<Curve> curves;
    };

    static std::shared_ptr<const AnimatorController> Load(std::string_view path);

    const std::string& Path() const { return _path; }
    const std::vector<State>& States() const { return _states; }
    int32_t DefaultState() const { return _defaultState; }
    // -1 when there is none.
    int32_t FindState(std::string_view name) const;
    int32_t FindStateByHash(int32_t hash) const;

private:
    AnimatorController() = default;

    std::string _path;
    std::vector<State> _states;
    int32_t _defaultState = 0;
};

}  // namespace platform
