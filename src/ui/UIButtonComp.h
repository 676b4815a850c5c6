// The wrapper of a node's button widget: one click action, a debounce of clicks and a grey look
// for disabled buttons.
//
// - onClick is the one action a click runs; it may be null, AddListener replaces it, and a
//   wrapper handed back to the object pool keeps it.
// - A click is accepted only 0.5 s of game time or more after the last accepted one (the first
//   counts from game time 0, so clicks in the first 0.5 s are ignored); an ignored click does
//   not move that window.
// - interactable switches the widget itself (a disabled button reports no clicks) and greys the
//   node's subtree while off; interactableClick only greys it, and clicks still run.
#pragma once

#include <functional>

#include "platform/ui/Button.h"
#include "ui/UIEngineComp.h"

class UIButtonComp : public UIEngineComp<platform::Button> {
public:
    static constexpr float kClickInterval = 0.5f;

    std::function<void()> onClick;

    ~UIButtonComp() override;

    // The widget's enabled flag, without a change of colour.
    bool enable() const;
    void SetEnable(bool value);
    bool interactable() const;
    void SetInteractable(bool value);
    bool interactableClick() const { return isChangeColor; }
    void SetInteractableClick(bool value);
    void AddListener(std::function<void()> action) { onClick = std::move(action); }

protected:
    void InitProperties() override;

private:
    void OnClickButton();

    float lastClickTime = 0.0f;
    bool isChangeColor = false;
};
