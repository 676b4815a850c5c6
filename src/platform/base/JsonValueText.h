// How an error message quotes a JSON value it was handed: always bounded, never recursive.
//
// Contract: Of(value) writes a scalar as JSON writes it, which shows its kind (a string in
// quotes, at most MaxChars characters of it, cut with "..." when longer, bytes that are not valid
// UTF-8 written as \xHH, quotes and control characters escaped; a number; true, false, null);
// for an array or an object only its kind and size. The text is bounded by MaxChars whatever the
// value holds, so a value nested 100,000 deep or a string of
// 10 MB gives a short line and never walks the value.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

class JsonValueText {
public:
    static constexpr std::size_t MaxChars = 80;

    // "\"abc\"", "12", "true", "null", "an array of 3 elements", "an object of 2 keys".
    static std::string Of(const nlohmann::json& value);

    // A text in quotes, bounded and escaped as Of writes a string, for messages that quote text
    // that is not a JSON value (an object's key, a record line's id).
    static std::string Quote(std::string_view text);
    // The same bound and escapes of invalid UTF-8 and control characters, without quotes, for
    // logging a text as it stands (a record's JSON line).
    static std::string Cut(std::string_view text);

private:
    static std::string Escaped(std::string_view text, bool inQuotes);
};

}  // namespace platform
