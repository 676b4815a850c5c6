// The registration list of this folder: the panel table's rows of the title, the main menu and
// the family's screens between runs. Called once at start-up (and by tests); running it again
// is harmless.
#pragma once

void RegisterMetaScreenTypes();
