// The parsed JSON that configuration rows are read from, and the one way to parse it.
//
// ParseJson reads a whole text into a DOM; a text that is not valid JSON throws
// nlohmann::json::parse_error (a UTF-8 byte-order mark at the start is skipped). Record headers
// only need the forward declaration; code that walks nodes includes <nlohmann/json.hpp>.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace QuarnConfig {

using JsonNode = nlohmann::json;

JsonNode ParseJson(std::string_view text);

}  // namespace QuarnConfig
