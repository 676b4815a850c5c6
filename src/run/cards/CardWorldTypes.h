// The registration list of this folder: the card table's components that node templates carry
// (the table, its pieces and its zones). Called once at start-up (and by tests); running it
// again is harmless.
#pragma once

void RegisterCardWorldTypes();
