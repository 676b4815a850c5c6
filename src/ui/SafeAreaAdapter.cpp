/*
 * Keeps the node's own rectangle inside the safe area by turning pixel insets into anchor
 * fractions. Start arms a one-frame repeating timer, each tick calls Refresh, and Refresh passes a
 * rectangle on to ApplySafeArea only when it differs from _lastSafeArea. Awake has to fill Panel
 * first, since ApplySafeArea moves nothing without it.
 */
#include "ui/SafeAreaAdapter.h"

#include <algorithm>

#include "core/Observable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"

void SafeAreaAdapter::Awake() { Panel = GetGameObject().GetRectTransform(); }

void SafeAreaAdapter::Start() {
    // Counts the same repeats as the timer is given, so OnRefreshTimer can tell which tick is the
    // last.
    _refreshesLeft = kRefreshFrames;
    _refreshTimerId = Observable::DelayFrame(
        1, Observable::Callback::Bind<&SafeAreaAdapter::OnRefreshTimer>(this), kRefreshFrames);
}

void SafeAreaAdapter::OnRefreshTimer() {
    // After its last repeat the timer is gone and its id may be given to another.
    if (--_refreshesLeft <= 0) _refreshTimerId = 0;
    Refresh();
}

// The refresh timer calls back into this behaviour; it must not outlive it.
void SafeAreaAdapter::OnDestroy() {
    if (_refreshTimerId > 0) Observable::RemoveTimer(_refreshTimerId);
    _refreshTimerId = 0;
}

void SafeAreaAdapter::Refresh() {
    platform::Rect r = GetSafeArea();
    if (r != _lastSafeArea) ApplySafeArea(r);
}

void SafeAreaAdapter::ApplySafeArea(platform::Rect r) {
    _lastSafeArea = r;
    const float w = static_cast<float>(platform::Screen::Width());
    const float h = static_cast<float>(platform::Screen::Height());
    const float bottom = r.y;
    const float top = h - (r.y + r.height);
    // On a screen 2000 high with a safe area of y 60 and height 1840, bottom is 60 and top is 2000
    // - 1900 = 100, so the inset is 100 and the anchors run from 0.05 to 0.95.
    const float inset = std::max(bottom, top);
    platform::RectTransform* panel = Panel.Get();
    if (panel == nullptr) return;
    panel->SetAnchorMin({0.0f / w, inset / h});
    panel->SetAnchorMax({w / w, (h - inset) / h});
}

platform::Rect SafeAreaAdapter::GetSafeArea() const { return platform::Screen::SafeArea(); }

platform::Rect SafeAreaAdapter::StandardSafeArea() {
    const float w = static_cast<float>(platform::Screen::Width());
    const float h = static_cast<float>(platform::Screen::Height());
    return {0.0f, h * 0.025925925f, w, h};
}
