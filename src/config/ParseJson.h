// Reads a whole JSON text into a DOM. A text that is not valid JSON (comments included) throws
// nlohmann::json::parse_error; a UTF-8 byte-order mark at the start is skipped.
#pragma once

#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "config/JsonNode.h"

namespace QuarnConfig {

JsonNode ParseJson(std::string_view text);

// What a failed parse says, for a message: the parser quotes the token it stopped in ("last
// read: '...'"), which can be the whole of a 10 MB string; that quote is cut as JsonValueText
// cuts a text.
std::string ParseErrorText(const std::exception& error);

}  // namespace QuarnConfig
