// The canonical dump of what a save holds, and the SHA-256 digest of that dump. Two saves with
// one digest hold the same values under the same counter, whatever order their keys were
// stored in, however their file was spaced and whenever it was written.
//
// The dump is UTF-8 text, one line per entry, each ending in "\n":
//   kelvaro save dump 1
//   save <counter>
//   <key as a JSON string> <kind name, SaveKind.h> <value as compact JSON>
// with one value line per key, keys in byte order. Values are parsed and written again, object
// members in byte order of their names, so spacing and member order leave no trace; a value
// that is not JSON (a caller's broken record) stands as it was stored. Left out: date-time
// values, which say when and not what, and the keys the caller names (ids made from a clock).
// The dump never holds an address or a path. Safe from any thread on a cache no one changes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/saves/SaveCache.h"

namespace platform {

struct SaveDigest {
    static std::string Dump(const SaveCache& values, int64_t counter,
                            std::initializer_list<std::string_view> leftOut = {});
    // 64 lower-case hex digits: the SHA-256 of Dump.
    static std::string Of(const SaveCache& values, int64_t counter,
                          std::initializer_list<std::string_view> leftOut = {});
};

}  // namespace platform
