// Error lines of the log that a scripted run may meet without failing: each entry is a piece of
// the line and the reason it is not a fault of the game. Every other error-level line ends the
// autoplay with ERROR (exit 4). The list is meant to stay empty.
#pragma once

#include <string_view>

struct AutoplayAllowedError {
    std::string_view contains;
    std::string_view reason;
};

class AutoplayAllowedErrors {
public:
    // The entry that covers the line, or null.
    static const AutoplayAllowedError* Find(std::string_view line);
};
