/*
 * Runs the behaviour hooks of the whole scene from one shared state: the root nodes, the rosters
 * of live behaviours, and the queues for starts and destruction. Activate lists a behaviour and
 * queues its first Start; RunStarts has to come before the update walks can reach it, because they
 * skip whatever has not started. Hooks may enable, disable or destroy during a walk, since a
 * leaver only nulls its slot and Compact closes the gaps once no walk is running. Nodes passed to
 * QueueDestroy live until EndOfFrame.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <exception>
#include <typeinfo>
#include <unordered_set>

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/scene/Behaviour.h"

namespace platform {
namespace {

// The live list (0) and the walks of FixedUpdate (1), Update (2) and LateUpdate (3).
constexpr int kLive = 0;
constexpr int kRosters = 4;

// Each listed behaviour stores its index here in _slots, so leaving needs no search. Erasing at
// once would shift the indexes of those behind it.
struct Roster {
    std::vector<Behaviour*> items;  // null where a behaviour left during a walk
    size_t holes = 0;
};

// The walking count is a depth, as a hook may start another walk. Both queues hold weak references
// because a queued object can die before its turn.
struct SceneState {
    std::vector<std::unique_ptr<GameObject>> roots;
    Roster rosters[kRosters];
    int walking = 0;
    std::vector<WeakRef<Behaviour>> pendingStart;
    std::vector<WeakRef<GameObject>> destroyQueue;
    std::unordered_set<const GameObject*> keptOnLoad;

    // At process exit the nodes go first: their behaviours leave the live list as they die.
    ~SceneState() { roots.clear(); }
};

SceneState& State() {
    static SceneState state;
    return state;
}

// By class number: bit r is set once the class is known not to override roster r's hook. A fact
// about classes, so the test reset keeps it.
std::vector<uint8_t>& ClassesWithoutHook() {
    static std::vector<uint8_t> bits;
    return bits;
}

// Stops exceptions at the hook's edge. One escaping through Walk would leave the walking count
// raised, and Compact would never run again.
template <typename F>
void Guarded(Behaviour* b, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(TypeName(typeid(*b)) + "." + hook, e);
    } catch (...) {
        Log::UnknownException(TypeName(typeid(*b)) + "." + hook);
    }
}

}  // namespace

void Scene::Compact() {
    SceneState& s = State();
    // A running walk counts by index, so moving items now would make it skip some.
    if (s.walking > 0) return;
    for (int r = 0; r < kRosters; ++r) {
        Roster& roster = s.rosters[r];
        if (roster.holes == 0) continue;
        std::erase(roster.items, nullptr);
        roster.holes = 0;
        // Closing the gaps moves later items forward: [A, null, C] becomes [A, C], and C's slot
        // goes from 2 to 1.
        for (size_t i = 0; i < roster.items.size(); ++i) roster.items[i]->_slots[r] = i;
    }
}

// Calls fn on every behaviour of the roster that was in it when the walk began and still is, in
// order. fn never throws (hooks are guarded), so the walk always ends here.
template <typename F>
void Scene::Walk(int roster, F&& fn) {
    SceneState& s = State();
    ++s.walking;
    std::vector<Behaviour*>& items = s.rosters[roster].items;
    // Fixing the count here leaves behaviours added by a hook to the next walk. Items are read by
    // index because such an addition may reallocate the vector.
    size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = items[i];
        if (b != nullptr) fn(b);
    }
    --s.walking;
    Compact();
}

// Records that the class lacks this hook, so later activations skip the roster, and takes this one
// instance off it now. Roster 2 sets bit value 4. It may be called in the middle of a walk, as the
// slot is only nulled.
void Scene::HasNoHook(Behaviour* b, int roster) {
    std::vector<uint8_t>& classes = ClassesWithoutHook();
    if (b->_typeId >= classes.size()) classes.resize(b->_typeId + 1, 0);
    classes[b->_typeId] |= static_cast<uint8_t>(1u << roster);
    size_t& slot = b->_slots[roster];
    if (slot == Behaviour::kNotListed) return;
    SceneState& s = State();
    s.rosters[roster].items[slot] = nullptr;
    ++s.rosters[roster].holes;
    slot = Behaviour::kNotListed;
    Compact();
}

std::vector<std::unique_ptr<GameObject>>& Scene::RootList() { return State().roots; }

const std::vector<std::unique_ptr<GameObject>>& Scene::Roots() { return State().roots; }

GameObject* Scene::FindRoot(std::string_view name) {
    for (const auto& r : State().roots) {
        if (r->Name() == name) return r.get();
    }
    return nullptr;
}

void Scene::DontDestroyOnLoad(GameObject* node) {
    // A node with a parent is ignored; only roots can be kept.
    if (node != nullptr && node->Parent() == nullptr) State().keptOnLoad.insert(node);
}

bool Scene::IsKeptOnLoad(const GameObject* node) { return State().keptOnLoad.count(node) != 0; }

void Scene::UnloadScene() {
    SceneState& s = State();
    // Destroy hooks may add roots; go until only kept ones are left.
    for (;;) {
        // The search starts over after each destruction, because hooks may have changed the root
        // list and invalidated any iterator.
        GameObject* doomed = nullptr;
        for (const auto& r : s.roots) {
            if (s.keptOnLoad.count(r.get()) == 0) {
                doomed = r.get();
                break;
            }
        }
        if (doomed == nullptr) return;
        GameObject::DestroyImmediate(doomed);
    }
}

void Scene::AddRoot(std::unique_ptr<GameObject> node, int index) {
    auto& roots = State().roots;
    // A negative or too large index appends: with three roots, both -1 and 7 give position 3.
    size_t at = (index < 0 || static_cast<size_t>(index) > roots.size()) ? roots.size()
                                                                         : static_cast<size_t>(index);
    node->_parent = nullptr;
    roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(at), std::move(node));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* node) {
    auto& roots = State().roots;
    auto it = std::find_if(roots.begin(), roots.end(), [node](const auto& r) { return r.get() == node; });
    if (it == roots.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    // The mark goes with root status, so a node that becomes a root again has to be marked anew. A
    // stale pointer could also match a later node at the same address.
    State().keptOnLoad.erase(node);
    return owned;
}

int Scene::RootIndex(const GameObject* node) {
    auto& roots = State().roots;
    for (size_t i = 0; i < roots.size(); ++i) {
        if (roots[i].get() == node) return static_cast<int>(i);
    }
    return -1;
}

void Scene::QueueDestroy(GameObject* node) { State().destroyQueue.emplace_back(node); }

void Scene::Awake(Behaviour* b) {
    if (b->_awoken) return;
    // Set before the call, so a hook that leads back here cannot run Awake twice, and one that
    // throws is not retried.
    b->_awoken = true;
    Guarded(b, "Awake", [b] { b->Awake(); });
}

void Scene::Activate(Behaviour* b) {
    if (b->_live) return;
    SceneState& s = State();
    b->_live = true;
    const std::vector<uint8_t>& classes = ClassesWithoutHook();
    uint8_t without = b->_typeId < classes.size() ? classes[b->_typeId] : 0;
    for (int r = 0; r < kRosters; ++r) {
        // The live list takes every class, as the quit, pause and focus messages and the live
        // count rely on it.
        if (r != kLive && (without & (1u << r)) != 0) continue;
        b->_slots[r] = s.rosters[r].items.size();
        s.rosters[r].items.push_back(b);
    }
    // Enabling, disabling and enabling again before the first start queues it twice; the _started
    // check in RunStarts drops the second entry.
    if (!b->_started) s.pendingStart.emplace_back(b);
    // The hook comes last, so one that disables its own behaviour finds the slots already filled
    // in.
    Guarded(b, "OnEnable", [b] { b->OnEnable(); });
}

void Scene::Deactivate(Behaviour* b, bool callHook) {
    if (!b->_live) return;
    SceneState& s = State();
    for (int r = 0; r < kRosters; ++r) {
        size_t& slot = b->_slots[r];
        if (slot == Behaviour::kNotListed) continue;
        s.rosters[r].items[slot] = nullptr;
        ++s.rosters[r].holes;
        slot = Behaviour::kNotListed;
    }
    // The behaviour is fully off the rosters before OnDisable runs, so the hook may activate it
    // again.
    b->_live = false;
    Compact();
    if (callHook) Guarded(b, "OnDisable", [b] { b->OnDisable(); });
}

void Scene::Destroyed(Behaviour* b) {
    Deactivate(b);
    // A behaviour that never woke gets no OnDestroy.
    if (b->_awoken) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
}

void Scene::RunStarts() {
    SceneState& s = State();
    // Starts may enable more behaviours; those start in this pass too.
    for (size_t i = 0; i < s.pendingStart.size(); ++i) {
        Behaviour* b = s.pendingStart[i].Get();
        // Skipping one that is no longer live loses nothing: its next Activate queues it again.
        if (b == nullptr || !b->_live || b->_started) continue;
        b->_started = true;
        Guarded(b, "Start", [b] { b->Start(); });
    }
    s.pendingStart.clear();
}

void Scene::RunFixedUpdate() {
    Walk(1, [](Behaviour* b) {
        // A behaviour enabled after this frame's RunStarts is already listed, but gets no update
        // before its Start.
        if (b->_started) Guarded(b, "FixedUpdate", [b] { b->FixedUpdate(); });
    });
}

void Scene::RunUpdate() {
    Walk(2, [](Behaviour* b) {
        if (b->_started) Guarded(b, "Update", [b] { b->Update(); });
    });
}

void Scene::RunLateUpdate() {
    Walk(3, [](Behaviour* b) {
        if (b->_started) Guarded(b, "LateUpdate", [b] { b->LateUpdate(); });
    });
}

void Scene::SendQuit() {
    // There is no _started check here, so live behaviours still waiting for Start are told as
    // well.
    Walk(kLive, [](Behaviour* b) { Guarded(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); }); });
}

void Scene::SendPause(bool paused) {
    Walk(kLive, [paused](Behaviour* b) {
        Guarded(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    });
}

void Scene::SendFocus(bool focused) {
    Walk(kLive, [focused](Behaviour* b) {
        Guarded(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
    });
}

void Scene::EndOfFrame() {
    SceneState& s = State();
    // Destroy hooks may ask for more destruction; those go in this pass too.
    for (size_t i = 0; i < s.destroyQueue.size(); ++i) {
        // An index stays valid when a hook makes the queue grow; an iterator might not.
        GameObject::DestroyImmediate(s.destroyQueue[i].Get());
    }
    s.destroyQueue.clear();
    Compact();
}

size_t Scene::LiveBehaviourCount() {
    const Roster& live = State().rosters[kLive];
    // Holes remain while a walk runs: five entries with two holes count as three.
    return live.items.size() - live.holes;
}

// Takes kept roots too, and goes on until roots added by destroy hooks are gone as well.
void Scene::DestroyAll() {
    SceneState& s = State();
    while (!s.roots.empty()) GameObject::DestroyImmediate(s.roots.back().get());
}

void Scene::ResetForTests() {
    // Destroying comes first, while the slots still match the rosters; the clearing below then
    // removes whatever the hooks queued.
    DestroyAll();
    SceneState& s = State();
    for (Roster& roster : s.rosters) roster = Roster{};
    s.walking = 0;
    s.pendingStart.clear();
    s.destroyQueue.clear();
    s.keptOnLoad.clear();
}

}  // namespace platform
