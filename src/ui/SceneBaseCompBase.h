// A panel whose logic lives on its template as a behaviour, instead of a plain object bound to
// the node. The engine binds it to its node, so SetGameObject does nothing, and its hooks drive
// it: on creation InitProperties; whenever it becomes enabled on an active node RegisterEvents
// then OnRefresh; whenever it becomes disabled UnregisterEvents. EnableUI and DisableUI enable
// and disable the behaviour itself. It has no background and nothing to destroy of its own.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "ui/IUIPanel.h"
#include "ui/UILayer.h"
#include "ui/UIPanelType.h"

class SceneBaseCompBase : public platform::Behaviour, public virtual IUIPanel<> {
public:
    platform::GameObject* GetGameObject() const override { return &Component::GetGameObject(); }
    void SetGameObject(platform::GameObject* go) override { (void)go; }
    platform::Canvas* GetCanvas() const override { return mCanvas.Get(); }
    void SetCanvas(platform::Canvas* canvas) override { mCanvas = canvas; }
    UIPanelType GetPanelType() const override { return mUIPanelType; }
    void SetPanelType(UIPanelType panelType) override { mUIPanelType = panelType; }
    bool IsShowing() const override { return mIsShowing; }
    void SetIsShowing(bool isShowing) override { mIsShowing = isShowing; }
    float GetCloseTime() const override { return mCloseTime; }
    void SetCloseTime(float closeTime) override { mCloseTime = closeTime; }
    bool IsLoading() const override { return mIsLoading; }
    UILayer GetLayer() const override { return mLayer; }
    void SetLayer(UILayer layer) override { mLayer = layer; }
    void SetActive(bool active) override { Component::GetGameObject().SetActive(active); }
    // 0 without a canvas.
    int GetSortingOrder() const override;
    void SetSortingOrder(int order) override;
    void DestroyUI() override {}
    void UICheckBlackBg() override {}
    void EnableUI() override { SetEnabled(true); }
    void DisableUI() override { SetEnabled(false); }
    void OnUIRefresh() override { OnRefresh(); }

    virtual void OnRefresh() {}

protected:
    void Awake() override { InitProperties(); }
    void OnEnable() override;
    void OnDisable() override { UnregisterEvents(); }

    // Hides this panel through the panel manager.
    virtual void Close();
    virtual void InitProperties() {}
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() {}

    UIPanelType mUIPanelType = UIPanelType::Mask;
    bool mIsShowing = false;
    platform::WeakRef<platform::Canvas> mCanvas;
    float mCloseTime = 0.0f;
    bool mIsLoading = false;
    UILayer mLayer = UILayer::Background;
};
