/*
 * Keeps event handlers registered only inside the time the children are enabled.
 */
#include "ui/UIBaseView.h"

void UIBaseView::Enable() {
    UIBaseComp::Enable();
    RegisterEvents();
}

void UIBaseView::Disable() {
    UnregisterEvents();
    UIBaseComp::Disable();
}
