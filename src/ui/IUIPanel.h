// A panel as the panel manager sees it. IUIPanel<> is every panel; IUIPanel<T> is a panel that
// also takes an argument of type T, and is an IUIPanel<> as well (the base is virtual, so a panel
// class is one IUIPanel<> however many of its bases name it).
//
// - The close time is the game time in seconds at which the panel was last hidden; 0 while shown.
// - EnableUI shows the panel's content (children, then its event subscriptions), DisableUI hides
//   it (subscriptions first), OnUIRefresh fills it after every opening, UICheckBlackBg gives it its
//   background once, right after binding, and DestroyUI ends it.
#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "ui/UILayer.h"
#include "ui/UIPanelType.h"

template <typename T = void>
class IUIPanel;

template <>
class IUIPanel<void> {
public:
    virtual ~IUIPanel() = default;

    virtual platform::GameObject* GetGameObject() const = 0;
    virtual void SetGameObject(platform::GameObject* go) = 0;
    virtual platform::Canvas* GetCanvas() const = 0;
    virtual void SetCanvas(platform::Canvas* canvas) = 0;
    virtual UIPanelType GetPanelType() const = 0;
    virtual void SetPanelType(UIPanelType panelType) = 0;
    virtual bool IsShowing() const = 0;
    virtual void SetIsShowing(bool isShowing) = 0;
    virtual float GetCloseTime() const = 0;
    virtual void SetCloseTime(float closeTime) = 0;
    virtual bool IsLoading() const = 0;
    virtual UILayer GetLayer() const = 0;
    virtual void SetLayer(UILayer layer) = 0;
    virtual void SetActive(bool active) = 0;
    virtual int GetSortingOrder() const = 0;
    virtual void SetSortingOrder(int order) = 0;
    virtual void DestroyUI() = 0;
    virtual void UICheckBlackBg() = 0;
    virtual void EnableUI() = 0;
    virtual void DisableUI() = 0;
    virtual void OnUIRefresh() = 0;
};

template <typename T>
class IUIPanel : public virtual IUIPanel<void> {
public:
    virtual T GetArg() const = 0;
    virtual void SetArg(T arg) = 0;
};
