// The error of a keyed look-up that must find its row: a configuration table's Get (and its
// indexer), and through it the configuration system's monster look-up. The message names the
// table and the key.
#pragma once

#include <stdexcept>
#include <string>

namespace QuarnConfig {

class KeyNotFoundError : public std::out_of_range {
public:
    explicit KeyNotFoundError(const std::string& what) : std::out_of_range(what) {}
};

}  // namespace QuarnConfig
