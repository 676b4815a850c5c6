#include "data/RecordJson.h"

#include <cstdlib>

#include "config/FloatText.h"

namespace Server {

double RecordJson::FloatNumber(float value) {
    // The nearest double to the float's shortest decimal text prints with those same digits,
    // where the widened float itself would print seventeen.
    const std::string text = QuarnConfig::FloatText(value);
    return std::strtod(text.c_str(), nullptr);
}

void RecordJson::Expect(bool ok, const nlohmann::json& json, std::string_view wanted,
                        const std::string& path) {
    if (ok)
        return;
    throw RecordJsonError((path.empty() ? std::string("the record") : path) + ": expected " +
                          std::string(wanted) + ", found " + json.type_name());
}

std::string RecordJson::Member(const std::string& path, const char* name) {
    return path.empty() ? std::string(name) : path + "." + name;
}

std::string RecordJson::Index(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

}  // namespace Server
