/*
 * Every helper acts directly on the node it is given and keeps nothing between calls. Panels and
 * backgrounds get their layout from InitPanelProperties, and SetParent gets its reset from
 * InitGameObject. Only SetActive accepts a null node.
 */
#include "core/UIHelper.h"

#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

using namespace platform;

Component* UIHelper::CheckComp(GameObject* go, std::type_index type) {
    if (Component* c = go->GetComponent(type)) return c;
    return go->AddComponent(type);
}

void UIHelper::SetGray(GameObject* go, bool isGray) {
    // The earlier colours are not remembered: switching grey off writes white to each graphic,
    // whatever tint it had.
    std::vector<Graphic*> graphics;
    go->GetComponentsInChildren(graphics, false);
    Color c = isGray ? Color::Grey() : Color::White();
    for (Graphic* g : graphics) g->SetColor(c);
}

void UIHelper::SetUIPanelParent(GameObject* layerParent, GameObject* panelGo) {
    RectTransform* rect = panelGo->GetOrAddComponent<RectTransform>();
    // Parenting comes before the layout, because anchors and offsets are measured against the
    // parent.
    rect->SetParent(&layerParent->GetTransform());
    InitPanelProperties(rect);
}

void UIHelper::InitPanelProperties(RectTransform* comp) {
    comp->SetAnchoredPosition3D(Vector3::Zero());
    comp->SetLocalScale(Vector3::One());
    // Anchors on the parent's opposite corners with zero offsets leave no margin, so the panel
    // follows the parent's size.
    comp->SetAnchorMin(Vector2::Zero());
    comp->SetAnchorMax(Vector2::One());
    comp->SetOffsetMin(Vector2::Zero());
    comp->SetOffsetMax(Vector2::Zero());
}

void UIHelper::CheckBlackBg(GameObject* go, float a) {
    Image* image = go->GetOrAddComponent<Image>();
    image->SetRaycastTarget(true);
    image->SetColor(Color(0.0f, 0.0f, 0.0f, a));
    InitPanelProperties(go->GetRectTransform());
}

// With a null parent the node stays where it hangs and only its placement is reset.
void UIHelper::SetParent(GameObject* go, Transform* parent) {
    if (parent != nullptr) go->GetTransform().SetParent(parent);
    InitGameObject(&go->GetTransform());
}

void UIHelper::InitGameObject(Transform* tf) {
    tf->SetLocalPosition(Vector3::Zero());
    tf->SetRotation(Quaternion::Identity());
    tf->SetLocalScale(Vector3::One());
}

Button* UIHelper::AddButton(GameObject* go) {
    Button* button = go->GetOrAddComponent<Button>();
    button->SetTransition(Button::Transition::None);
    return button;
}

void UIHelper::SetActive(Transform* tf, bool active) {
    if (tf != nullptr) tf->GetGameObject().SetActive(active);
}
