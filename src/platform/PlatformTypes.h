// The platform's component types that node templates can name and clones can copy, registered
// in TypeFactory<Component> under their class names (one explicit list, PlatformTypes.cpp).
#pragma once

namespace platform {

void RegisterPlatformTypes();

}  // namespace platform
