#include "core/ADSystem.h"

void ADSystem::StartSystem() { BaseSystem::StartSystem(); }
