// SHA-256 of a byte string as 64 lower-case hex digits (the package manifests' file hashes).
// Safe from any thread.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string Sha256Hex(std::string_view bytes);

}  // namespace platform
