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

struct SceneState {
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Behaviour*> live;  // null where a behaviour left during a walk
    size_t holes = 0;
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
    if (s.walking > 0 || s.holes == 0) return;
    std::erase(s.live, nullptr);
    s.holes = 0;
    for (size_t i = 0; i < s.live.size(); ++i) s.live[i]->_slot = i;
}

// Calls fn on every behaviour that was live when the walk began and still is, in order.
// fn never throws (hooks are guarded), so the walk always ends here.
template <typename F>
void Scene::Walk(F&& fn) {
    SceneState& s = State();
    ++s.walking;
    size_t count = s.live.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = s.live[i];
        if (b != nullptr) fn(b);
    }
    --s.walking;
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
    if (node != nullptr && node->Parent() == nullptr) State().keptOnLoad.insert(node);
}

bool Scene::IsKeptOnLoad(const GameObject* node) { return State().keptOnLoad.count(node) != 0; }

void Scene::UnloadScene() {
    SceneState& s = State();
    // Destroy hooks may add roots; go until only kept ones are left.
    for (;;) {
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
    b->_awoken = true;
    Guarded(b, "Awake", [b] { b->Awake(); });
}

void Scene::Activate(Behaviour* b) {
    if (b->_live) return;
    SceneState& s = State();
    b->_live = true;
    b->_slot = s.live.size();
    s.live.push_back(b);
    if (!b->_started) s.pendingStart.emplace_back(b);
    Guarded(b, "OnEnable", [b] { b->OnEnable(); });
}

void Scene::Deactivate(Behaviour* b, bool callHook) {
    if (!b->_live) return;
    SceneState& s = State();
    s.live[b->_slot] = nullptr;
    ++s.holes;
    b->_live = false;
    Compact();
    if (callHook) Guarded(b, "OnDisable", [b] { b->OnDisable(); });
}

void Scene::Destroyed(Behaviour* b) {
    Deactivate(b);
    if (b->_awoken) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
}

void Scene::RunStarts() {
    SceneState& s = State();
    // Starts may enable more behaviours; those start in this pass too.
    for (size_t i = 0; i < s.pendingStart.size(); ++i) {
        Behaviour* b = s.pendingStart[i].Get();
        if (b == nullptr || !b->_live || b->_started) continue;
        b->_started = true;
        Guarded(b, "Start", [b] { b->Start(); });
    }
    s.pendingStart.clear();
}

void Scene::RunFixedUpdate() {
    Walk([](Behaviour* b) {
        if (b->_started) Guarded(b, "FixedUpdate", [b] { b->FixedUpdate(); });
    });
}

void Scene::RunUpdate() {
    Walk([](Behaviour* b) {
        if (b->_started) Guarded(b, "Update", [b] { b->Update(); });
    });
}

void Scene::RunLateUpdate() {
    Walk([](Behaviour* b) {
        if (b->_started) Guarded(b, "LateUpdate", [b] { b->LateUpdate(); });
    });
}

void Scene::SendQuit() {
    Walk([](Behaviour* b) { Guarded(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); }); });
}

void Scene::SendPause(bool paused) {
    Walk([paused](Behaviour* b) {
        Guarded(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    });
}

void Scene::SendFocus(bool focused) {
    Walk([focused](Behaviour* b) {
        Guarded(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
    });
}

void Scene::EndOfFrame() {
    SceneState& s = State();
    // Destroy hooks may ask for more destruction; those go in this pass too.
    for (size_t i = 0; i < s.destroyQueue.size(); ++i) {
        GameObject::DestroyImmediate(s.destroyQueue[i].Get());
    }
    s.destroyQueue.clear();
    Compact();
}

size_t Scene::LiveBehaviourCount() { return State().live.size() - State().holes; }

void Scene::DestroyAll() {
    SceneState& s = State();
    while (!s.roots.empty()) GameObject::DestroyImmediate(s.roots.back().get());
}

void Scene::ResetForTests() {
    DestroyAll();
    SceneState& s = State();
    s.live.clear();
    s.holes = 0;
    s.walking = 0;
    s.pendingStart.clear();
    s.destroyQueue.clear();
    s.keptOnLoad.clear();
}

}  // namespace platform
