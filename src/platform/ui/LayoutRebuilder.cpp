#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/NodeChanges.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"

namespace platform {
namespace {

struct Pass {
    std::vector<ILayoutElement*> elements;        // in pre-order
    std::vector<ILayoutController*> controllers;  // in pre-order, fitters first on each node
    std::vector<Component*> parts;                // scratch for one node
};

void Collect(const GameObject& node, Pass& pass) {
    if (!node.ActiveInHierarchy()) return;
    pass.parts.clear();
    node.GetComponents(pass.parts);
    for (Component* c : pass.parts) {
        ILayoutElement* e = c->AsLayoutElement();
        if (e != nullptr && c->IsActiveAndEnabled()) pass.elements.push_back(e);
    }
    for (bool self : {true, false}) {
        for (Component* c : pass.parts) {
            ILayoutController* l = c->AsLayoutController();
            if (l != nullptr && l->ControlsSelf() == self && c->IsActiveAndEnabled()) {
                pass.controllers.push_back(l);
            }
        }
    }
    for (const auto& child : node.Children()) Collect(*child, pass);
}

void Run(const GameObject& root, Pass& pass) {
    pass.elements.clear();
    pass.controllers.clear();
    Collect(root, pass);
    if (pass.controllers.empty()) return;
    // Pre-order reversed visits every child before its parent.
    auto& elements = pass.elements;
    for (size_t i = elements.size(); i-- > 0;) elements[i]->CalculateLayoutInputHorizontal();
    for (ILayoutController* c : pass.controllers) c->SetLayoutHorizontal();
    for (size_t i = elements.size(); i-- > 0;) elements[i]->CalculateLayoutInputVertical();
    for (ILayoutController* c : pass.controllers) c->SetLayoutVertical();
}

void RunShared(const GameObject& root) {
    // Canvases lay out every frame: keep one set of buffers so a steady frame does not allocate.
    // Layout code runs no game code, so a pass never starts inside another; stay safe anyway.
    static Pass shared;
    static bool running = false;
    if (running) {
        Pass local;
        Run(root, local);
        return;
    }
    running = true;
    Run(root, shared);
    running = false;
}

bool IsRootCanvasNode(const GameObject& node) {
    const Canvas* c = node.GetComponent<Canvas>();
    return c != nullptr && c->IsActiveAndEnabled() && c->IsRootCanvas();
}

// Whether the node's layout reads its children (a group does; a fitter is counted too, to be
// safe: passing a larger subtree only costs time).
bool HasEnabledController(const GameObject& node) {
    static std::vector<Component*> parts;
    parts.clear();
    node.GetComponents(parts);
    for (Component* c : parts) {
        if (c->AsLayoutController() != nullptr && c->IsActiveAndEnabled()) return true;
    }
    return false;
}

// Null when a pass over it would change nothing the frame lays out: inactive, or outside every
// canvas.
GameObject* LayoutRoot(GameObject& node) {
    GameObject* root = &node;
    for (GameObject* p = node.Parent(); p != nullptr; p = p->Parent()) {
        if (IsRootCanvasNode(*root) || !HasEnabledController(*p)) break;
        root = p;
    }
    if (!root->ActiveInHierarchy() || Canvas::Of(*root) == nullptr) return nullptr;
    return root;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    RunShared(root.GetGameObject());
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    NodeChanges::LayoutChanged(rect.GetGameObject());
}

void LayoutRebuilder::RebuildMarked() {
    static std::vector<GameObject*> marked;
    static std::vector<GameObject*> roots;
    NodeChanges::TakeLayout(marked);
    if (marked.empty()) return;
    roots.clear();
    for (GameObject* node : marked) {
        if (GameObject* root = LayoutRoot(*node)) roots.push_back(root);
    }
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    // A root inside another root's subtree is passed with it.
    auto inside = [](const GameObject* node) {
        for (const GameObject* a = node->Parent(); a != nullptr; a = a->Parent()) {
            if (std::binary_search(roots.begin(), roots.end(), a)) return true;
        }
        return false;
    };
    marked.clear();
    for (GameObject* root : roots) {
        if (!inside(root)) marked.push_back(root);
    }
    for (GameObject* root : marked) RunShared(*root);
}

}  // namespace platform
