/*
 * Passes the sorting order through to the weakly held canvas and closing through to the global
 * panel manager, logging when a setter or a close finds its target gone.
 */
#include "ui/SceneBaseCompBase.h"

#include <string>

#include "core/Global.h"
#include "platform/base/Log.h"
#include "ui/UISystem.h"

int SceneBaseCompBase::GetSortingOrder() const {
    const platform::Canvas* canvas = mCanvas.Get();
    return canvas == nullptr ? 0 : canvas->SortingOrder();
}

void SceneBaseCompBase::SetSortingOrder(int order) {
    platform::Canvas* canvas = mCanvas.Get();
    if (canvas == nullptr) {
        platform::Log::Warning("scene panel " + std::to_string(static_cast<int>(mUIPanelType)) +
                               ": a sorting order without a canvas");
        return;
    }
    canvas->SetSortingOrder(order);
}

// Events are registered before the refresh, so the handlers are already in place while OnRefresh
// runs.
void SceneBaseCompBase::OnEnable() {
    RegisterEvents();
    OnRefresh();
}

void SceneBaseCompBase::Close() {
    if (Global::UI == nullptr) {
        platform::Log::Error("scene panel " + std::to_string(static_cast<int>(mUIPanelType)) +
                             ": closed without a panel manager");
        return;
    }
    // The panel names itself by mUIPanelType, so that must match the type it was opened under.
    Global::UI->ClosePanel(mUIPanelType, false);
}
