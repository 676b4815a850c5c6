#include "core/AnalysisSystem.h"

void AnalysisSystem::StartSystem() { BaseSystem::StartSystem(); }

platform::Task<> AnalysisSystem::StartSystemAsync() { return BaseSystem::StartSystemAsync(); }
