#include "ui/UISystem.h"

void UISystem::OpenPanel(UIPanelType panelType) { _openedPanels.push_back(panelType); }

void UISystem::ClosePanel(UIPanelType panelType, bool isImmediate) {
    _closedPanels.emplace_back(panelType, isImmediate);
}
