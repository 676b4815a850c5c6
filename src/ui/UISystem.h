// The panel manager, the second system of the start-up (Global::UI): every screen and dialog is
// opened and closed through it by its UIPanelType. Until the panel table arrives, openings and
// closings are only recorded, in order.
#pragma once

#include <utility>
#include <vector>

#include "core/BaseSystem.h"
#include "ui/UIPanelType.h"

class UISystem : public BaseSystem {
public:
    void OpenPanel(UIPanelType panelType);
    // Hides the panel of that type; with isImmediate it is destroyed as well.
    void ClosePanel(UIPanelType panelType, bool isImmediate);

    const std::vector<UIPanelType>& OpenedPanels() const { return _openedPanels; }
    const std::vector<std::pair<UIPanelType, bool>>& ClosedPanels() const { return _closedPanels; }

private:
    std::vector<UIPanelType> _openedPanels;
    std::vector<std::pair<UIPanelType, bool>> _closedPanels;
};
