// The bag model, added in the start-up's third group and found by Global::GetSystem<BagSystem>.
// It reads no other system.
#pragma once

#include "core/BaseSystem.h"

class BagSystem : public BaseSystem {};
