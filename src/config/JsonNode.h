// The parsed JSON node that configuration rows are read from: nlohmann's DOM. Record headers
// only need this forward declaration; code that walks or parses nodes includes
// "config/ParseJson.h" (or <nlohmann/json.hpp>).
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace QuarnConfig {

using JsonNode = nlohmann::json;

}  // namespace QuarnConfig
