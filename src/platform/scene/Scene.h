// The scene: its root nodes, and the list of live behaviours (enabled, on active nodes) that the
// frame driver calls each frame.
//
// Each frame phase walks its own list, in the live list's order, holding only the behaviours
// whose class overrides that phase's hook: a frame costs what the behaviours do, not how many
// sit on the nodes. A class is known not to override a hook once Behaviour's empty one ran for
// it (Behaviour.h); from then on no behaviour of that class joins that walk.
//
// Main thread only. Node destruction requested during a frame happens in EndOfFrame.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"

namespace platform {

class Behaviour;

class Scene {
public:
    static const std::vector<std::unique_ptr<GameObject>>& Roots();
    // A root node by name, the first match.
    static GameObject* FindRoot(std::string_view name);
    // Keeps a root node alive across scene loads.
    static void DontDestroyOnLoad(GameObject* node);
    static bool IsKeptOnLoad(const GameObject* node);
    // The scene changes: every root node not kept on load is destroyed at once, with its
    // destroy hooks.
    static void UnloadScene();

    // Frame phases, in the order the frame driver calls them.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void EndOfFrame();

    // The engine's application notifications.
    static void SendQuit();
    static void SendPause(bool paused);
    static void SendFocus(bool focused);

    static size_t LiveBehaviourCount();

    // Destroys every node at once, with their destroy hooks (the engine's shutdown).
    static void DestroyAll();
    // DestroyAll, and forgets everything else.
    static void ResetForTests();

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;

    static std::vector<std::unique_ptr<GameObject>>& RootList();

    static void AddRoot(std::unique_ptr<GameObject> node, int index);
    static std::unique_ptr<GameObject> TakeRoot(GameObject* node);
    static int RootIndex(const GameObject* node);
    static void QueueDestroy(GameObject* node);
    static void Activate(Behaviour* b);
    static void Deactivate(Behaviour* b, bool callHook = true);
    static void Awake(Behaviour* b);
    static void Destroyed(Behaviour* b);
    static void Compact();
    template <typename F>
    static void Walk(int roster, F&& fn);
    static void HasNoHook(Behaviour* b, int roster);
};

}  // namespace platform
