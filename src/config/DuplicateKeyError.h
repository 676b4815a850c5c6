// The error that fails a table build when two rows carry the same key. It names the key and
// both rows; whoever knows more on the way out adds it in front (the loader adds the file), so
// the message reads "tbstore: row 3: duplicate key 5 (already the key of row 1)".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace QuarnConfig {

class DuplicateKeyError : public std::invalid_argument {
public:
    explicit DuplicateKeyError(std::string message)
        : std::invalid_argument("duplicate key"), _message(std::move(message)) {}

    const char* what() const noexcept override { return _message.c_str(); }

    // Prepends "context: " to the message.
    void AddContext(std::string_view context) { _message = std::string(context) + ": " + _message; }

private:
    std::string _message;
};

}  // namespace QuarnConfig
