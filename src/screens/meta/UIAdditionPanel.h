// The family-line bonuses (GeneAddition, Normal layer, black background by its layer), given
// the id they are listed for.
#pragma once

#include <string>

#include "ui/UIBasePanel.h"

class UIAdditionPanel : public UIBasePanel<std::string> {};
