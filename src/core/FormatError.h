// The format error: a text that is not in the form a parser or a composite format expects (a
// malformed format item, an unknown number format, a text that is not a date or a number).
#pragma once

#include <stdexcept>
#include <string>

class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& what) : std::runtime_error(what) {}
};
