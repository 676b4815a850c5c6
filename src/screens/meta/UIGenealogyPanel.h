// The genealogy of past generations (Genealogy, Normal layer, black background by its layer).
#pragma once

#include "ui/UIBasePanel.h"

class UIGenealogyPanel : public UIBasePanel<> {};
