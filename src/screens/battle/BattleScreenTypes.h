// The registration list of this folder: the panel table's rows of the battle screen's panels.
// Called once at start-up (and by tests); running it again is harmless.
#pragma once

void RegisterBattleScreenTypes();
