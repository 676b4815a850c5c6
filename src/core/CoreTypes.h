// The registration list of this folder: every type of core/ that is created from a run-time type
// or a name in data. Called once at start-up (and by tests); running it again is harmless.
#pragma once

void RegisterCoreTypes();
