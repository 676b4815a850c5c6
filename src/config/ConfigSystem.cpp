#include "config/ConfigSystem.h"

void ConfigSystem::RegisterEvents() {}
