// The registration list of this folder: every type of ui/ that is created from a run-time type or
// a name in data (behaviours that templates carry or clones copy, components made by run-time
// type), and the panel table's rows of the panels that live here (the generic dialogs). Called
// once at start-up (and by tests); running it again is harmless.
#pragma once

void RegisterUITypes();
