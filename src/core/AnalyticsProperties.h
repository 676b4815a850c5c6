// The properties of an analytics event: a JSON object whose keys keep their insertion order and
// whose values are texts, integers or booleans.
#pragma once

#include <nlohmann/json.hpp>

using AnalyticsProperties = nlohmann::ordered_json;
