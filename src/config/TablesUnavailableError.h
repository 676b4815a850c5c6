// Raised wherever the configuration tables are read while no table set exists: before the first
// build, or for the rest of the process after a build that failed (the message then carries that
// failure). Reading an absent table set is always this error, never a null dereference.
#pragma once

#include <stdexcept>
#include <string>

namespace QuarnConfig {

class TablesUnavailableError : public std::logic_error {
public:
    explicit TablesUnavailableError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace QuarnConfig
