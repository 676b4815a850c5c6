// Puts every process-wide store of the platform back to its start state. Tests only.
#pragma once

namespace platform {

void ResetPlatformForTests();

}  // namespace platform
