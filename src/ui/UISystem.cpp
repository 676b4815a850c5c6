#include "ui/UISystem.h"

void UISystem::OpenPanel(UIPanelType panelType) { _openedPanels.push_back(panelType); }
