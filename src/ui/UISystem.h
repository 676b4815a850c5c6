// The panel manager, the second system of the start-up (Global::UI): every screen and dialog is
// opened through it by its UIPanelType. Until the panel table arrives, an opening is only
// recorded, in order.
#pragma once

#include <vector>

#include "core/BaseSystem.h"
#include "ui/UIPanelType.h"

class UISystem : public BaseSystem {
public:
    void OpenPanel(UIPanelType panelType);

    const std::vector<UIPanelType>& OpenedPanels() const { return _openedPanels; }

private:
    std::vector<UIPanelType> _openedPanels;
};
