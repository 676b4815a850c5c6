#include "platform/ui/LayoutRebuilder.h"

#include <vector>

#include "platform/scene/GameObject.h"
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

void Run(RectTransform& root, Pass& pass) {
    pass.elements.clear();
    pass.controllers.clear();
    Collect(root.GetGameObject(), pass);
    if (pass.controllers.empty()) return;
    // Pre-order reversed visits every child before its parent.
    auto& elements = pass.elements;
    for (size_t i = elements.size(); i-- > 0;) elements[i]->CalculateLayoutInputHorizontal();
    for (ILayoutController* c : pass.controllers) c->SetLayoutHorizontal();
    for (size_t i = elements.size(); i-- > 0;) elements[i]->CalculateLayoutInputVertical();
    for (ILayoutController* c : pass.controllers) c->SetLayoutVertical();
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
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

}  // namespace platform
