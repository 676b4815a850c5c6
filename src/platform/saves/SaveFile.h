// The save file on disk: one UTF-8 JSON object,
//   {"format":1,"save":n,"savedAtUtc":"yyyy-MM-ddTHH:mm:ss.fffffffZ",
//    "values":{"<key>":{"t":"<kind>","v":<value>}, ...}}
// with the values in the cache's order. "save" counts the stores of this save, one more each
// time, so two copies of one player compare without trusting any clock.
//
// Read checks the whole text before anything is used: more than 32 MiB, text that is not JSON
// (invalid UTF-8 included), nesting deeper than 64, a "format" above 1 (or none), a value
// without a known kind make it unreadable, with the reason. A value that does not fit its kind
// is kept and reads as the caller's default (SaveCache.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/saves/SaveCache.h"

namespace platform {

struct SaveFileContents {
    int64_t save = 0;
    std::string savedAtUtc;
    SaveCache values;
};

struct SaveFileRead {
    bool ok = false;
    std::string reason;  // why it is unreadable; empty when ok
    SaveFileContents contents;
};

class SaveFile {
public:
    static constexpr int kFormat = 1;
    static constexpr size_t kMaxBytes = 32u << 20;
    static constexpr int kMaxDepth = 64;

    static std::string Write(const SaveCache& values, int64_t save, std::string_view savedAtUtc);
    static SaveFileRead Read(std::string_view bytes);

    // The deepest nesting of arrays and objects in JSON text (strings skipped); stops counting
    // once past limit.
    static int NestingDepth(std::string_view text, int limit);
};

}  // namespace platform
