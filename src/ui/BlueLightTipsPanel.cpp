/*
 * Shows the notice and arms a one-shot timer that closes the panel.
 */
#include "ui/BlueLightTipsPanel.h"

#include "core/Observable.h"
#include "ui/UITextComp.h"

void BlueLightTipsPanel::InitProperties() { _textContent = AddTextComp("Image/Text"); }

void BlueLightTipsPanel::OnRefresh() {
    if (!arg) return;
    if (_textContent != nullptr) _textContent->SetText(arg->content);
    // The old timer goes first; otherwise an earlier notice's countdown would close the new one
    // too soon.
    Observable::RemoveTimer(_timerId);
    _timerId = Observable::Delay(arg->duration, [this, alive = AliveToken()] {
        if (!alive.expired()) Close();
    });
}

void BlueLightTipsPanel::Disable() {
    UIBasePanel::Disable();
    Observable::RemoveTimer(_timerId);
}
