// Static helpers over scene nodes: fetch-or-add components, reset a node's placement, stretch a
// panel over its layer, make a dimming background, grey out a subtree.
#pragma once

#include <typeindex>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

class UIHelper {
public:
    // The node's component of that type, added when it has none. The run-time form needs the
    // type registered in TypeFactory<platform::Component>; otherwise it only finds.
    static platform::Component* CheckComp(platform::GameObject* go, std::type_index type);

    template <typename T>
    static T* CheckComp(platform::GameObject* go) {
        return go->GetOrAddComponent<T>();
    }

    // Every UI graphic in the node's active subtree, the node included: grey (0.5, 0.5, 0.5, 1)
    // when isGray, else white.
    static void SetGray(platform::GameObject* go, bool isGray);

    // Parents the panel's layout rectangle under the layer node and stretches it over it.
    static void SetUIPanelParent(platform::GameObject* layerParent, platform::GameObject* panelGo);

    // Stretches a layout rectangle over its parent.
    static void InitPanelProperties(platform::RectTransform* comp);

    // An image on the node that catches pointer events, black with alpha a, stretched.
    static void CheckBlackBg(platform::GameObject* go, float a);

    // Parents go under parent when there is one, then resets its placement either way.
    static void SetParent(platform::GameObject* go, platform::Transform* parent);

    // Local position zero, world rotation identity, local scale one.
    static void InitGameObject(platform::Transform* tf);

    // A button on the node with no transition effect.
    static platform::Button* AddButton(platform::GameObject* go);

    static void SetActive(platform::Transform* tf, bool active);
};
