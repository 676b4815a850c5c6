// The player-data snapshot as a whole cannot be read: its text is not a JSON array. The reader
// stops without applying the start-up defaults; the save system's load decides what follows.
#pragma once

#include <stdexcept>
#include <string>

namespace Server {

class SnapshotFormatError : public std::runtime_error {
public:
    explicit SnapshotFormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Server
