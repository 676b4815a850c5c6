// Puts every process-wide store of ui/, core/ and the platform back to its start state. Tests only.
#pragma once

void ResetUIForTests();
