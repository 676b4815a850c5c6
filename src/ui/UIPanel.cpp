/*
 * Takes a panel from node binding to closing. Binding stores the node and wakes the view; the
 * background step needs that node, asks the virtual predicates what to build and hangs an image
 * under it. A click on that image reaches OnClickClose, which closes at once or after the box has
 * shrunk; both ways end in Close, which only passes the panel type to Global::UI.
 */
#include "ui/UIPanel.h"

#include "core/Global.h"
#include "core/UIHelper.h"
#include "platform/base/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "ui/UIClickListener.h"
#include "ui/UIRoot.h"
#include "ui/UISystem.h"

using platform::GameObject;
using platform::RectTransform;

void UIPanel::SetGameObject(GameObject* go) {
    gameObject = go;
    if (go != nullptr) Awake(go);
}

int UIPanel::GetSortingOrder() const {
    const platform::Canvas* canvas = Canvas.Get();
    return canvas == nullptr ? 0 : canvas->SortingOrder();
}

void UIPanel::SetSortingOrder(int order) {
    platform::Canvas* canvas = Canvas.Get();
    if (canvas == nullptr) {
        platform::Log::Warning("panel " + std::to_string(static_cast<int>(PanelType)) +
                               ": a sorting order without a canvas");
        return;
    }
    canvas->SetSortingOrder(order);
}

void UIPanel::CheckBlackBg() {
    const bool isBlack = IsBlackBg();
    const bool isClose = IsBgClose();
    // IsPenetrate alone is enough to get a background, which then has alpha 0.
    if (!isBlack && !isClose && !IsPenetrate()) return;
    GameObject* panelGo = gameObject.Get();
    if (panelGo == nullptr) {
        platform::Log::Error("panel " + std::to_string(static_cast<int>(PanelType)) +
                             ": a background without a node");
        return;
    }
    GameObject* bg = GameObject::CreateUI("BlackBg");
    UIHelper::SetUIPanelParent(panelGo, bg);
    // Has to run before the next line, which uses the node's Image without a null check.
    UIHelper::CheckBlackBg(bg, isBlack ? kBlackBgAlpha : 0.0f);
    bg->GetComponent<platform::Image>()->SetRaycastTarget(IsClickBlackBg());
    bg->GetRectTransform()->SetSizeDelta(
        {static_cast<float>(UIRoot::Width()), static_cast<float>(UIRoot::Height())});
    if (isClose) {
        // The lambda holds a raw this, so the token is tested before any member is touched.
        UIClickListener::Get(bg, [this, alive = AliveToken()](const platform::PointerEventData&) {
            if (!alive.expired()) OnClickClose();
        });
    }
    // Siblings draw in order, so the first place keeps the background behind the panel's own
    // content.
    bg->GetTransform().SetAsFirstSibling();
    _goBlackBg = bg;
}

void UIPanel::OnClickClose() {
    RectTransform* box = BgItem.Get();
    if (box == nullptr) {
        Close();
        return;
    }
    platform::Tweens::ScaleTo(*box, 0.0f, kBoxTweenSeconds)
        .SetEase(platform::Ease::InBack)
        .OnComplete([this, alive = AliveToken()] {
            if (!alive.expired()) Close();
        });
}

void UIPanel::Close() {
    if (Global::UI == nullptr) {
        platform::Log::Error("panel " + std::to_string(static_cast<int>(PanelType)) +
                             ": closed without a panel manager");
        return;
    }
    Global::UI->ClosePanel(PanelType, false);
}

void UIPanel::InitBackgroundSize(std::string_view path) {
    RectTransform* rect = FindRectTransform(path);
    if (rect == nullptr) return;
    platform::Vector2 size = rect->SizeDelta();
    // With a design width of 1600, a width of 1334 becomes 1600 and one of 2000 stays; the height
    // is kept either way.
    if (size.x < static_cast<float>(UIRoot::Width())) {
        rect->SetSizeDelta({static_cast<float>(UIRoot::Width()), size.y});
    }
}

void UIPanel::InitSystemDetailsEvent() { InitSystemDetailsEvent("UICommonTitleItem/TipsBtn"); }

void UIPanel::InitSystemDetailsEvent(std::string_view btnPath) {
    InitSystemDetailsEvent(btnPath, {});
}

void UIPanel::InitSystemDetailsEvent(std::string_view btnPath, std::string_view id) {
    (void)btnPath;
    (void)id;
}
