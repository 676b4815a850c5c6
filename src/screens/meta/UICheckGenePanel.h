// One gene in detail, to buy or to look at (CheckGene, Normal layer, black background by its
// layer).
#pragma once

#include <memory>

#include "screens/meta/CheckGeneData.h"
#include "ui/UIBasePanel.h"

class UICheckGenePanel : public UIBasePanel<std::shared_ptr<CheckGeneData>> {};
