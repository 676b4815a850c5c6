#include "core/AssetSystem.h"

void AssetSystem::StartSystem() { BaseSystem::StartSystem(); }

platform::Task<> AssetSystem::StartSystemAsync() { return BaseSystem::StartSystemAsync(); }
