// The failure to read a player record from JSON: a member of the wrong kind. The message names
// the member's path ("ListSkill[1].Level") and what was found.
#pragma once

#include <stdexcept>
#include <string>

namespace Server {

class RecordJsonError : public std::runtime_error {
public:
    explicit RecordJsonError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Server
