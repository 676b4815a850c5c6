// The panel manager, the second system of the start-up (Global::UI): every screen and dialog is
// opened and closed through it by its UIPanelType, as the panel table (UIConfig) binds it.
//
// Contract:
// - Construction takes the UI root from the scene-object pool ("Prefab/UI/UIRoot", its pool
//   cleared at once), builds the layer nodes and starts the cache sweep: every CACHE_TIME seconds
//   of game time (60, or 20 when the setting kEditorSetting is "true", the editor's form).
//   A root that cannot be made (the template is missing or damaged, or has no UIRoot) throws
//   std::runtime_error naming the template: without it no panel could be shown.
// - One panel per type, owned here from its first opening until it is destroyed. Opening a type:
//   no row: the error "panelName没有在UIConfig中绑定类型: <type>" and null. A showing panel is
//   refreshed (argument, then OnRefresh) and keeps its place. A hidden one is shown again, then
//   refreshed. Otherwise a new panel is made, its template instantiated and named after the
//   class, put on its layer with its own canvas, bound (InitProperties) and given its
//   background; a panel that closed itself while it was bound stays hidden and is returned
//   unrefreshed, any other is shown and refreshed. A template that cannot be instantiated is
//   logged on each try and leaves nothing behind.
// - Showing: sorting order layer x 1000 + 100 x (showing panels of its layer), close time 0,
//   EnableUI, node active. Hiding: close time := game time, node inactive, DisableUI, and the
//   panels of its layer above it move down by 100, so a layer's orders stay gapless.
// - ClosePanel hides a showing panel (and destroys it with isImmediate); on a hidden panel it
//   only restamps the close time. The sweep destroys every hidden panel whose close time is
//   above 0 and at least CACHE_TIME old; destroying runs DestroyUI, hands the node back to its
//   template's pool and clears that pool. A destroyed panel object is let go of a frame later,
//   so code of its own that is still running (a button's callback) stays valid.
// - OpenPanel<T>: a panel that is not an IUIPanel<T> is shown but neither given the argument nor
//   refreshed, and the mismatch is logged.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/BaseSystem.h"
#include "platform/base/Log.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/TypeName.h"
#include "platform/scene/Object.h"
#include "platform/tasks/Task.h"
#include "ui/IUIPanel.h"
#include "ui/UILayer.h"
#include "ui/UIPanelType.h"

class UIRoot;
struct UIPanelConfig;
struct UIMsgBoxInfo;

class UISystem : public BaseSystem {
public:
    // The setting that selects the editor's shorter cache time.
    static constexpr const char* kEditorSetting = "RunInEditor";
    static constexpr int32_t PANEL_ORDER_INTERVAL = 100;

    UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    IUIPanel<>* OpenPanel(UIPanelType panelType);

    template <typename T>
    IUIPanel<>* OpenPanel(UIPanelType panelType, T data) {
        return OnOpenPanel(panelType, [&data](IUIPanel<>* panel) {
            auto* typed = dynamic_cast<IUIPanel<T>*>(panel);
            if (typed == nullptr) {
                platform::Log::Error("UISystem: " + UIPanelTypeName(panel->GetPanelType()) +
                                     " takes no argument of type " +
                                     platform::TypeName(typeid(T)));
                return;
            }
            typed->SetArg(data);
            OnRefreshPanel(panel);
        });
    }

    // Opens the panel, then waits frame by frame until it is showing.
    platform::Task<> OpenPanelAsync(UIPanelType panelType);

    void ClosePanel(UIPanelType panelType, bool isImmediate);
    void ClosePanels(UILayer layer);
    bool IsShowing(UIPanelType panelType) const;

    void ShowMsgBox(std::shared_ptr<UIMsgBoxInfo> info);
    // A message box with only a confirm button.
    void ShowMsgBox(const std::string& content);
    // The toast, localised, for time seconds of game time.
    void ShowTips(const std::string& content, float time);

    // The Mask property: true opens Mask, false closes it.
    void SetMask(bool value);

    int32_t CACHE_TIME() const { return _cacheTime; }
    UIRoot* uiRoot() const { return _uiRoot.Get(); }
    // The cached panel of the type, showing or hidden; null when there is none.
    IUIPanel<>* GetPanel(UIPanelType panelType) const;

private:
    using Completion = std::function<void(IUIPanel<>*)>;

    void InitRoot();
    IUIPanel<>* OnOpenPanel(UIPanelType panelType, const Completion& onCompleted);
    IUIPanel<>* CreatePanel(UIPanelType panelType, const UIPanelConfig& row,
                            const Completion& onCompleted);
    static void OnRefreshPanel(IUIPanel<>* panel);
    IUIPanel<>* GetShowingPanel(UIPanelType panelType) const;
    IUIPanel<>* GetHidePanel(UIPanelType panelType) const;
    void EnablePanel(IUIPanel<>* panel);
    void DisablePanel(IUIPanel<>* panel);
    int32_t GetRenderOrder(const IUIPanel<>* panel) const;
    int32_t GetShowingCount(UILayer layer) const;
    void DestroyPanel(IUIPanel<>* panel);
    void CheckDestroyPanel();
    void ReleaseRetired();
    static float Now();

    // A cached panel. A plain panel is owned here; a scene panel belongs to its node, so it is
    // reached through a weak reference that reads null once the node is gone.
    struct CachedPanel {
        std::shared_ptr<IUIPanel<>> owned;
        platform::WeakRef<platform::Component> behaviour;
        IUIPanel<>* scenePanel = nullptr;

        IUIPanel<>* Get() const;
    };

    int32_t _cacheTime = 60;
    platform::WeakRef<UIRoot> _uiRoot;
    platform::OrderedMap<UIPanelType, CachedPanel> _panelMap;
    std::vector<IUIPanel<>*> _destroyPanel;
    std::vector<std::shared_ptr<IUIPanel<>>> _retired;
    bool _releasePending = false;
    // The manager's timers hold this weakly and do nothing once it is gone. (A destructor may not
    // reach the timer list: at exit it may already be gone.)
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
    std::weak_ptr<const char> Alive() const { return _alive; }
};
