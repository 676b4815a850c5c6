// Reads a whole JSON text into a DOM. A text that is not valid JSON (comments included) throws
// nlohmann::json::parse_error; a UTF-8 byte-order mark at the start is skipped.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "config/JsonNode.h"

namespace QuarnConfig {

JsonNode ParseJson(std::string_view text);

}  // namespace QuarnConfig
