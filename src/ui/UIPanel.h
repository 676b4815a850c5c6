// A panel: one screen or dialog, a view made by the panel manager as a plain object and bound to
// an instance of its node template. It adds to the view:
// - the background behind the panel, made once right after binding (CheckBlackBg): black at
//   alpha 0.8 when IsBlackBg (by default on every layer above Background), else transparent; it
//   catches touches when IsClickBlackBg, closes the panel on a click when IsBgClose, and is made
//   at all only when one of IsBlackBg, IsBgClose and IsPenetrate holds. It is the panel node's
//   first child, stretched and grown by the design size, so it reaches past the panel's edges;
// - the box (BgItem), which OnClickClose shrinks in 0.3 s before the panel closes;
// - OnRefresh, run by the manager after every opening; Close, which asks the manager to hide the
//   panel (it is not destroyed).
//
// The showing and loading flags are reached through IsShowing()/SetIsShowing() and IsLoading();
// loading is never set. Main thread only.
#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "ui/IUIPanel.h"
#include "ui/UIBaseView.h"
#include "ui/UILayer.h"
#include "ui/UIPanelType.h"

class UIPanel : public UIBaseView, public virtual IUIPanel<> {
public:
    static constexpr float kBlackBgAlpha = 0.8f;
    static constexpr float kBoxTweenSeconds = 0.3f;

    UILayer Layer = UILayer::Background;
    UIPanelType PanelType = UIPanelType::Mask;
    float CloseTime = 0.0f;
    platform::WeakRef<platform::Canvas> Canvas;

    platform::GameObject* GetGameObject() const override { return gameObject.Get(); }
    void SetGameObject(platform::GameObject* go) override;
    platform::Canvas* GetCanvas() const override { return Canvas.Get(); }
    void SetCanvas(platform::Canvas* canvas) override { Canvas = canvas; }
    UIPanelType GetPanelType() const override { return PanelType; }
    void SetPanelType(UIPanelType panelType) override { PanelType = panelType; }
    bool IsShowing() const override { return _isShowing; }
    void SetIsShowing(bool isShowing) override { _isShowing = isShowing; }
    float GetCloseTime() const override { return CloseTime; }
    void SetCloseTime(float closeTime) override { CloseTime = closeTime; }
    bool IsLoading() const override { return _isLoading; }
    UILayer GetLayer() const override { return Layer; }
    void SetLayer(UILayer layer) override { Layer = layer; }
    void SetActive(bool active) override { UIBaseComp::SetActive(active); }
    // 0 without a canvas.
    int GetSortingOrder() const override;
    void SetSortingOrder(int order) override;
    void DestroyUI() override { Destroy(); }
    void UICheckBlackBg() override { CheckBlackBg(); }
    void EnableUI() override { Enable(); }
    void DisableUI() override { Disable(); }
    void OnUIRefresh() override { OnRefresh(); }

    // Read by nothing.
    virtual int LayerInterval() const { return 0; }

    virtual void OnRefresh() {}
    void CheckBlackBg();

protected:
    virtual bool IsBlackBg() const { return Layer > UILayer::Background; }
    virtual bool IsBgClose() const { return false; }
    virtual bool IsClickBlackBg() const { return true; }
    virtual bool IsPenetrate() const { return false; }

    // With a box: shrinks it to 0 in 0.3 s (in-back) and closes once that completes; without
    // one, closes at once.
    virtual void OnClickClose();
    // Hides this panel through the panel manager.
    virtual void Close();

    // Widens the rectangle at path to the design width when it is narrower.
    void InitBackgroundSize(std::string_view path);
    void InitSystemDetailsEvent();
    void InitSystemDetailsEvent(std::string_view btnPath);
    void InitSystemDetailsEvent(std::string_view btnPath, std::string_view id);

    // The black background node; null when the panel has none.
    platform::GameObject* GoBlackBg() const { return _goBlackBg.Get(); }

    platform::WeakRef<platform::RectTransform> BgItem;

    // Callbacks that outlive a call (tween completions, background clicks) hold this weakly, so
    // they do nothing once the panel is gone.
    std::weak_ptr<const char> AliveToken() const { return _alive; }

private:
    bool _isShowing = false;
    bool _isLoading = false;
    platform::WeakRef<platform::GameObject> _goBlackBg;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};
