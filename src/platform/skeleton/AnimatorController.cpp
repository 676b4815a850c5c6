/*
 * Turns a JSON resource into a shared, read-only set of animation states and computes curve values
 * from them. Load looks in the AssetCache first, then parses the text, has ReadState check and
 * build one state at a time, and links states to their followers once the whole list is known. A
 * Fault thrown on the way becomes one warning and a null result, so a half-built controller never
 * leaves Load. Sample relies on the key order that ReadState sets up.
 */
#include "platform/skeleton/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/assets/AssetCache.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/base/NameHash.h"

namespace platform {
namespace {

using nlohmann::json;

// Stops the read at the first fault; caught in Load.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Matches the text exactly, case included. On no match it returns false and leaves out as it was.
bool ParseProperty(std::string_view text, AnimatorController::Property& out) {
    using P = AnimatorController::Property;
    static constexpr std::pair<std::string_view, P> kNames[] = {
        {"localPosition.x", P::PositionX},    {"localPosition.y", P::PositionY},
        {"localEulerAngles.z", P::RotationZ}, {"localScale.x", P::ScaleX},
        {"localScale.y", P::ScaleY},          {"active", P::Active}};
    for (const auto& [name, p] : kNames) {
        if (name == text) {
            out = p;
            return true;
        }
    }
    return false;
}

// Only an absent key gives the fallback. A key that is present with another type, null included,
// throws, so a mistyped value is reported instead of being replaced silently.
float NumberOr(const json& obj, const char* key, float fallback, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number()) throw Fault(where + ": \"" + key + "\" is not a number");
    return it->get<float>();
}

// Each type is tested before its get call, because Load catches only Fault: a type error thrown by
// the JSON library itself would pass through Load to its caller.
AnimatorController::State ReadState(const json& s) {
    AnimatorController::State state;
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
        throw Fault("a state needs a \"name\"");
    }
    state.name = s["name"].get<std::string>();
    state.hash = NameHash(state.name);
    std::string where = "state '" + state.name + "'";
    if (s.contains("loop")) {
        if (!s["loop"].is_boolean()) throw Fault(where + ": \"loop\" is not true or false");
        state.loop = s["loop"].get<bool>();
    }
    state.speed = NumberOr(s, "speed", 1.0f, where);
    // Latest key time over all curves of the state, the default for its duration. Curves ending at
    // 0.4 and 0.6 give 0.6; a state without curves gets 0.
    float lastKey = 0.0f;
    if (s.contains("curves")) {
        if (!s["curves"].is_array()) throw Fault(where + ": \"curves\" is not a list");
        for (const json& c : s["curves"]) {
            AnimatorController::Curve curve;
            if (!c.is_object()) throw Fault(where + ": a curve is not an object");
            if (c.contains("path")) {
                if (!c["path"].is_string()) {
                    throw Fault(where + ": a curve's \"path\" is not a text");
                }
                curve.path = c["path"].get<std::string>();
            }
            if (!c.contains("property") || !c["property"].is_string() ||
                !ParseProperty(c["property"].get<std::string>(), curve.property)) {
                throw Fault(where + ": a curve has no known \"property\"");
            }
            if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty()) {
                throw Fault(where + ": a curve needs \"keys\"");
            }
            for (const json& k : c["keys"]) {
                if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) {
                    throw Fault(where + ": a key is not [time, value]");
                }
                AnimatorController::Key key{k[0].get<float>(), k[1].get<float>()};
                if (key.time < 0.0f) throw Fault(where + ": a key's time is negative");
                lastKey = std::max(lastKey, key.time);
                curve.keys.push_back(key);
            }
            // Sample walks the keys in time order, so the file may list them in any order. The
            // sort is stable: keys with equal times keep their file order, which lets two of them
            // form a jump.
            std::stable_sort(curve.keys.begin(), curve.keys.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
            state.curves.push_back(std::move(curve));
        }
    }
    // An explicit duration wins even when it is shorter than the last key's time.
    state.duration = NumberOr(s, "duration", lastKey, where);
    if (state.duration < 0.0f) throw Fault(where + ": the duration is negative");
    return state;
}

}  // namespace

// Holds the first value before the first key and the last value after the last key. With keys [0,
// 0], [0.3, -60], [0.6, 0], time 0.15 gives t = 0.5 and the value -30.
float AnimatorController::Curve::Sample(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // The strict comparison makes b the first key later than time, while a is at or before it.
        // The divisor below is therefore above zero even when several keys share a time.
        if (time < keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            // Active steps: it keeps the earlier key's value until the next key is reached.
            if (property == Property::Active) return a.value;
            float t = (time - a.time) / (b.time - a.time);
            return a.value + (b.value - a.value) * t;
        }
    }
    return keys.back().value;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    // Only successful loads are stored, so a path that failed is read and reported again on the
    // next call.
    if (auto cached = AssetCache::Find<AnimatorController>(path)) return cached;
    std::string where = "animator controller '" + std::string(path) + "'";
    auto text = Resources::Load(path, ResourceKind::AnimatorController);
    if (!text) {
        Log::Warning(where + " not found");
        return nullptr;
    }
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so fails the first check below.
    json doc = json::parse(*text, nullptr, false);
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<AnimatorController> controller(new AnimatorController());
    controller->_path = std::string(path);
    try {
        if (!doc.is_object() || !doc.contains("states") || !doc["states"].is_array() ||
            doc["states"].empty()) {
            throw Fault("it needs a \"states\" list");
        }
        // Runs parallel to _states: entry i names the follower of state i. Linking waits until the
        // states are all read because a state may name one that comes later in the list. An empty
        // entry means no follower, and a "next" that is not a string counts as empty too.
        std::vector<std::string> nextNames;
        for (const json& s : doc["states"]) {
            State state = ReadState(s);
            if (controller->FindState(state.name) >= 0) {
                throw Fault("state '" + state.name + "' appears twice");
            }
            nextNames.push_back(
                s.contains("next") && s["next"].is_string() ? s["next"].get<std::string>() : "");
            controller->_states.push_back(std::move(state));
        }
        for (size_t i = 0; i < nextNames.size(); ++i) {
            if (nextNames[i].empty()) continue;
            controller->_states[i].next = controller->FindState(nextNames[i]);
            if (controller->_states[i].next < 0) {
                throw Fault("no state '" + nextNames[i] + "' to follow '" +
                            controller->_states[i].name + "'");
            }
        }
        // Without this entry _defaultState stays 0, which is valid because an empty state list was
        // rejected above.
        if (doc.contains("defaultState")) {
            if (!doc["defaultState"].is_string()) throw Fault("\"defaultState\" is not a name");
            controller->_defaultState =
                controller->FindState(doc["defaultState"].get<std::string>());
            if (controller->_defaultState < 0) {
                throw Fault("no default state '" + doc["defaultState"].get<std::string>() + "'");
            }
        }
    } catch (const Fault& f) {
        Log::Warning(where + ": " + f.what());
        return nullptr;
    }
    AssetCache::Store<AnimatorController>(path, controller);
    return controller;
}

// Returns an index into States(). Load also uses it on the partly filled list to detect duplicate
// names.
int32_t AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name == name) return static_cast<int32_t>(i);
    }
    return -1;
}

// Returns the first state in file order whose hash matches.
int32_t AnimatorController::FindStateByHash(int32_t hash) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].hash == hash) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace platform
