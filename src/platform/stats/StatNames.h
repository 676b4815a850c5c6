// The process-wide table of stat names: every name a definition, an expression or a run-time stat
// uses gets one small id, so that sets and compiled expressions meet on ids and never hash text
// while a fight runs.
//
// - Intern gives the id of a name, adding it on first sight (this may allocate).
// - Find gives the id of a known name, or -1; it never allocates.
// - Ids are dense from 0, never reused and never change meaning, so the table has no reset: a
//   test that starts clean only sees more ids than it made.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class StatNames {
public:
    static int32_t Intern(std::string_view name);
    static int32_t Find(std::string_view name);
    static const std::string& Name(int32_t id);
    static int32_t Count();
};

}  // namespace platform
