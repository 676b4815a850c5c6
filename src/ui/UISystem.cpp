/*
 * Opens, stacks, hides and destroys the UI panels, with one entry per panel type in _panelMap.
 * Opening goes through OnOpenPanel, which reuses a showing or hidden panel or calls CreatePanel,
 * and the completion passed along delivers the argument and the refresh. Closing normally only
 * hides a panel and stamps its close time; the periodic CheckDestroyPanel later destroys those
 * hidden long enough. Destroyed panels wait in _retired until the next frame. Panel code can call
 * back into the manager at many of these steps, so the order of the steps matters.
 */
#include "ui/UISystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/CompositeFormat.h"
#include "core/GameObjectPool.h"
#include "core/LanguageExtension.h"
#include "core/Observable.h"
#include "platform/assets/Settings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/tasks/NextFrame.h"
#include "ui/BlueLightTipsInfo.h"
#include "ui/UIConfig.h"
#include "ui/UIMsgBoxInfo.h"
#include "ui/UIRoot.h"

using platform::GameObject;
using platform::Log;

namespace {

constexpr const char* kUIRootPath = "Prefab/UI/UIRoot";
constexpr int32_t kCacheTime = 60;
constexpr int32_t kEditorCacheTime = 20;

bool RunsInEditor() {
    const std::string value = platform::Settings::GetString(UISystem::kEditorSetting);
    // The match is exact: "True" or "yes" selects the normal cache time.
    return value == "true" || value == "1";
}

}  // namespace

IUIPanel<>* UISystem::CachedPanel::Get() const {
    if (owned) return owned.get();
    // scenePanel is a raw pointer into a component of the node, so it is handed out only while the
    // weak reference shows that component alive.
    return behaviour ? scenePanel : nullptr;
}

UISystem::UISystem() {
    _destroyPanel.clear();
    _cacheTime = RunsInEditor() ? kEditorCacheTime : kCacheTime;
    InitRoot();
    // The same number serves as the sweep's period and as the minimum age, so a hidden panel can
    // stay for almost two periods.
    Observable::DelayLoop(static_cast<float>(_cacheTime), [this, alive = Alive()] {
        if (!alive.expired()) CheckDestroyPanel();
    });
}

float UISystem::Now() { return static_cast<float>(platform::Time::GameTime()); }

void UISystem::InitRoot() {
    _panelMap.Clear();
    GameObject* go = GameObjectPool::Get(kUIRootPath);
    if (go == nullptr) {
        // Without a root no panel has a layer or a canvas: the game would show nothing and
        // call it a start.
        throw std::runtime_error(std::string("the UI root could not be made from its template ") +
                                 kUIRootPath);
    }
    // The root stays for the whole run, held on purpose: it is not an instance left out, and
    // clearing its pool at once forgets the template.
    GameObjectPool::Keep(kUIRootPath);
    GameObjectPool::ClearPool(kUIRootPath);
    UIRoot* root = go->GetComponent<UIRoot>();
    if (root == nullptr) {
        // Destroyed directly, since the pool it came from has just been cleared.
        GameObject::Destroy(go);
        throw std::runtime_error(std::string("the UI root template ") + kUIRootPath +
                                 " has no UIRoot behaviour");
    }
    _uiRoot = root;
    go->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    root->InitLayers();
}

IUIPanel<>* UISystem::OpenPanel(UIPanelType panelType) {
    return OnOpenPanel(panelType, [](IUIPanel<>* panel) { OnRefreshPanel(panel); });
}

platform::Task<> UISystem::OpenPanelAsync(UIPanelType panelType) {
    OpenPanel(panelType);
    while (!IsShowing(panelType)) co_await platform::NextFrame();
}

IUIPanel<>* UISystem::OnOpenPanel(UIPanelType panelType, const Completion& onCompleted) {
    const UIPanelConfig* row = UIConfig::GetPanelType(panelType);
    if (row == nullptr) {
        const FormatArg name[] = {FormatArg(UIPanelTypeName(panelType))};
        Log::Error(CompositeFormat::Format("panelName没有在UIConfig中绑定类型: {0}", name));
        return nullptr;
    }
    if (IUIPanel<>* panel = GetShowingPanel(panelType)) {
        onCompleted(panel);
        return panel;
    }
    // A showing panel has already returned above, so an entry found here is either hidden or has
    // lost its node.
    if (_panelMap.Contains(panelType)) {
        IUIPanel<>* panel = GetHidePanel(panelType);
        if (panel == nullptr || panel->GetGameObject() == nullptr) {
            Log::Error("UISystem: the node of " + UIPanelTypeName(panelType) + " is gone");
            return nullptr;
        }
        // Enabled before the completion, so the panel is already showing and has its sorting order
        // when it is refreshed.
        EnablePanel(panel);
        onCompleted(panel);
        return panel;
    }
    return CreatePanel(panelType, *row, onCompleted);
}

IUIPanel<>* UISystem::CreatePanel(UIPanelType panelType, const UIPanelConfig& row,
                                  const Completion& onCompleted) {
    // Copied: binding the panel may open other panels, which may add rows' pools and entries.
    const std::string prefabPath = row.PrefabPath;
    const std::string className = row.ClassName;
    const UILayer layer = row.layer;
    CachedPanel entry;
    GameObject* go = nullptr;
    // A plain panel is an object made by the row and later given the node; a scene panel is itself
    // a component on the instantiated node.
    if (!row.isScenePanel) {
        entry.owned = row.Create();
        go = GameObjectPool::Get(prefabPath);
    } else {
        go = GameObjectPool::Get(prefabPath);
        platform::Component* behaviour = go == nullptr ? nullptr : go->GetComponent(row.ClassType);
        // The cast of a null behaviour gives null, so a missing component and one that is no panel
        // end in the same error below.
        entry.scenePanel = dynamic_cast<IUIPanel<>*>(behaviour);
        if (go != nullptr && entry.scenePanel == nullptr) {
            Log::Error("UISystem: the template " + prefabPath + " has no " + className);
            GameObjectPool::Put(prefabPath, go);
            GameObjectPool::ClearPool(prefabPath);
            return nullptr;
        }
        entry.behaviour = behaviour;
    }
    // Nothing has entered _panelMap yet, so the next call for this type tries again from the
    // start.
    if (go == nullptr) {
        Log::Error("UISystem: " + UIPanelTypeName(panelType) +
                   " did not open, its template could not be instantiated");
        return nullptr;
    }
    std::shared_ptr<IUIPanel<>> keep = entry.owned;  // alive through its own binding
    IUIPanel<>* panel = entry.Get();
    panel->SetPanelType(panelType);
    panel->SetLayer(layer);
    // Registered before SetGameObject, so that a ClosePanel or GetPanel call made while the panel
    // binds finds it.
    _panelMap.Set(panelType, std::move(entry));

    go->SetName(className);
    UIRoot* root = _uiRoot.Get();
    panel->SetCanvas(root == nullptr ? nullptr : root->InitPanelCanvas(go, panel->GetLayer()));
    panel->SetGameObject(go);
    panel->UICheckBlackBg();
    // A ClosePanel call during binding meets a panel that is not showing yet and only stamps its
    // close time. That stamp is the sign that the panel should stay hidden; the entry remains
    // cached for the sweep or a later opening.
    if (panel->GetCloseTime() > 0.0f) {
        go->SetActive(false);
        return panel;
    }
    EnablePanel(panel);
    onCompleted(panel);
    return panel;
}

void UISystem::OnRefreshPanel(IUIPanel<>* panel) {
    if (panel != nullptr) panel->OnUIRefresh();
}

IUIPanel<>* UISystem::GetPanel(UIPanelType panelType) const {
    const CachedPanel* entry = _panelMap.Find(panelType);
    return entry == nullptr ? nullptr : entry->Get();
}

IUIPanel<>* UISystem::GetShowingPanel(UIPanelType panelType) const {
    IUIPanel<>* panel = GetPanel(panelType);
    return panel != nullptr && panel->IsShowing() ? panel : nullptr;
}

IUIPanel<>* UISystem::GetHidePanel(UIPanelType panelType) const {
    IUIPanel<>* panel = GetPanel(panelType);
    return panel != nullptr && !panel->IsShowing() ? panel : nullptr;
}

bool UISystem::IsShowing(UIPanelType panelType) const {
    return GetShowingPanel(panelType) != nullptr;
}

void UISystem::EnablePanel(IUIPanel<>* panel) {
    // Computed before SetIsShowing(true), or the panel would count itself: the first one on layer
    // 2 would get 2100 instead of 2000.
    panel->SetSortingOrder(GetRenderOrder(panel));
    panel->SetCloseTime(0.0f);
    panel->SetIsShowing(true);
    panel->EnableUI();
    panel->SetActive(true);
}

void UISystem::DisablePanel(IUIPanel<>* panel) {
    panel->SetIsShowing(false);
    panel->SetCloseTime(Now());
    panel->SetActive(false);
    panel->DisableUI();
    const int32_t order = panel->GetSortingOrder();
    // Closes the gap left in the layer. With 2000, 2100 and 2200 showing, closing 2100 moves 2200
    // down to 2100, and the next panel opens at 2000 + 2 x 100 = 2200. Without the shift it would
    // share 2200 with the panel already there.
    for (const auto& [type, entry] : _panelMap) {
        IUIPanel<>* other = entry.Get();
        if (other == nullptr || other == panel || !other->IsShowing()) continue;
        if (other->GetLayer() != panel->GetLayer() || other->GetSortingOrder() <= order) continue;
        other->SetSortingOrder(other->GetSortingOrder() - PANEL_ORDER_INTERVAL);
    }
}

int32_t UISystem::GetRenderOrder(const IUIPanel<>* panel) const {
    const UILayer layer = panel->GetLayer();
    return static_cast<int32_t>(layer) * 1000 + PANEL_ORDER_INTERVAL * GetShowingCount(layer);
}

int32_t UISystem::GetShowingCount(UILayer layer) const {
    int32_t count = 0;
    for (const auto& [type, entry] : _panelMap) {
        const IUIPanel<>* panel = entry.Get();
        if (panel != nullptr && panel->IsShowing() && panel->GetLayer() == layer) ++count;
    }
    return count;
}

void UISystem::ClosePanel(UIPanelType panelType, bool isImmediate) {
    IUIPanel<>* panel = GetPanel(panelType);
    if (panel == nullptr) return;
    if (!panel->IsShowing()) {
        // Postpones its destruction; an immediate close of a hidden panel is no different.
        panel->SetCloseTime(Now());
        return;
    }
    DisablePanel(panel);
    if (isImmediate) DestroyPanel(panel);
}

void UISystem::ClosePanels(UILayer layer) {
    // The types are gathered first because closing runs panel code that may change _panelMap.
    // ClosePanel looks each type up again, so one that has gone meanwhile is skipped.
    std::vector<UIPanelType> showing;
    for (const auto& [type, entry] : _panelMap) {
        const IUIPanel<>* panel = entry.Get();
        if (panel != nullptr && panel->IsShowing() && panel->GetLayer() == layer) {
            showing.push_back(type);
        }
    }
    for (UIPanelType type : showing) ClosePanel(type, false);
}

void UISystem::DestroyPanel(IUIPanel<>* panel) {
    const UIPanelType panelType = panel->GetPanelType();
    const UIPanelConfig* row = UIConfig::GetPanelType(panelType);
    // Runs while the panel still has its node, which goes back to the pool just below.
    panel->DestroyUI();
    if (row != nullptr) {
        GameObjectPool::Put(row->PrefabPath, panel->GetGameObject());
        if (GameObjectPool::FindPool(row->PrefabPath) != nullptr) {
            GameObjectPool::ClearPool(row->PrefabPath);
        }
    }
    CachedPanel* entry = _panelMap.Find(panelType);
    if (entry == nullptr) return;
    if (entry->owned) {
        // Moved out before the entry is erased, which would otherwise drop the manager's reference
        // at once. Panels destroyed in the same frame share one pending release.
        _retired.push_back(std::move(entry->owned));
        if (!_releasePending) {
            _releasePending = true;
            Observable::NextFrame([this, alive = Alive()] {
                if (!alive.expired()) ReleaseRetired();
            });
        }
    }
    _panelMap.Erase(panelType);
}

void UISystem::ReleaseRetired() {
    // Reset before the panels are let go, so that a panel destroyed from one of their destructors
    // schedules a release of its own.
    _releasePending = false;
    // Taken out first: a panel's destructor may reach the manager.
    std::vector<std::shared_ptr<IUIPanel<>>> retired = std::move(_retired);
    _retired.clear();
}

void UISystem::CheckDestroyPanel() {
    if (_panelMap.Empty()) return;
    // Panels are collected first and destroyed afterwards, because DestroyPanel erases from the
    // map this loop walks.
    _destroyPanel.clear();
    const float now = Now();
    for (const auto& [type, entry] : _panelMap) {
        IUIPanel<>* panel = entry.Get();
        if (panel == nullptr || panel->IsShowing() || panel->GetCloseTime() <= 0.0f) continue;
        // With a cache time of 60, a panel closed at 100 is 50 seconds old at a sweep at 150 and
        // stays; at 210 it is 110 seconds old and goes.
        if (now - panel->GetCloseTime() >= static_cast<float>(_cacheTime)) {
            _destroyPanel.push_back(panel);
        }
    }
    for (IUIPanel<>* panel : _destroyPanel) DestroyPanel(panel);
}

void UISystem::ShowMsgBox(std::shared_ptr<UIMsgBoxInfo> info) {
    // The type argument must be exactly the one the panel implements through IUIPanel<T>, here the
    // shared pointer and not the info itself. If the box is already showing, the new info is set
    // on that same box.
    OpenPanel<std::shared_ptr<UIMsgBoxInfo>>(UIPanelType::MsgBox, std::move(info));
}

void UISystem::ShowMsgBox(const std::string& content) {
    auto info = std::make_shared<UIMsgBoxInfo>();
    info->content = content;
    info->isShowCancelButton = false;
    ShowMsgBox(std::move(info));
}

void UISystem::ShowTips(const std::string& content, float time) {
    auto info = std::make_shared<BlueLightTipsInfo>();
    // The text is localised here, whereas ShowMsgBox puts its content into the info unchanged.
    info->content = LanguageExtension::ToLanguage(content);
    info->duration = time;
    OpenPanel<std::shared_ptr<BlueLightTipsInfo>>(UIPanelType::BlueLightTips, std::move(info));
}

void UISystem::SetMask(bool value) {
    if (value) {
        OpenPanel(UIPanelType::Mask);
    } else {
        // Only hides the mask, so turning it on again within the cache time reuses the same panel.
        ClosePanel(UIPanelType::Mask, false);
    }
}
