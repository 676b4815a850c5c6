// The game's start-up list: the ten systems in their three groups, one frame apart, and the
// opening of the title panel. The order is fixed: later constructors rely on earlier systems
// (everything after ConfigSystem may read the configuration tables).
#pragma once

#include "core/StartUpList.h"

StartUpList MakeStartUpList();
