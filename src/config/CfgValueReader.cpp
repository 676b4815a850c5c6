/*
 * Converts one JSON value into one field, with a Read overload for each field type shown here. The
 * overloads for sizes and pairs check the object and pass its parts to the number overloads with a
 * longer path, so an error names the exact part. Every refusal ends in Fail, which throws; the
 * target is assigned only after its value has passed the checks.
 */
#include "config/CfgValueReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "config/ConfigFormatError.h"
#include "config/RowReader.h"
#include "platform/base/JsonValueText.h"

namespace CfgValueReader {

using QuarnConfig::ConfigFormatError;
using QuarnConfig::JsonNode;

namespace {

// Never returns, so callers need no return after it and may rely on the checked condition in the
// lines that follow.
[[noreturn]] void Fail(std::string_view path, std::string_view expected, const JsonNode& found) {
    std::string problem = "expected ";
    problem += expected;
    problem += ", found ";
    problem += platform::JsonValueText::Of(found);
    throw ConfigFormatError(std::string(path), std::move(problem));
}

// The whole text must be one number: "12.5" and "1e3" pass, while "12px", " 12" and "+5" do not.
// from_chars ignores the locale, so the decimal sign is always a point. It also parses "inf" and
// "nan", which the isfinite test turns away.
bool ParseDouble(const std::string& text, double& out) {
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool ToWholeInt(double value, std::int32_t& out) {
    // NaN differs from itself, so the negated comparison refuses it too. Infinity passes here and
    // is stopped by the range test, which must come before the cast because converting an
    // out-of-range double is undefined.
    if (!(value == std::trunc(value)))
        return false;
    if (value < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        value > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return false;
    }
    out = static_cast<std::int32_t>(value);
    return true;
}

}  // namespace

void Read(const JsonNode& node, std::string_view path, std::int32_t& out) {
    constexpr std::string_view kExpected = "a 32-bit whole number";
    if (node.is_number_integer() || node.is_number_unsigned()) {
        // nlohmann counts unsigned numbers as integers too, so they are split off first. Comparing
        // as 64-bit unsigned keeps values above the signed 64-bit range from wrapping to negative
        // ones: 3000000000 is over 2147483647 and is refused.
        if (node.is_number_unsigned()) {
            if (node.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                Fail(path, kExpected, node);
            }
            out = static_cast<std::int32_t>(node.get<std::uint64_t>());
            return;
        }
        std::int64_t value = node.get<std::int64_t>();
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            Fail(path, kExpected, node);
        }
        out = static_cast<std::int32_t>(value);
        return;
    }
    // What is left is a float or numeric text, and both must be whole: 3.0 and "3" give 3, 3.5 is
    // refused. A double holds every 32-bit integer exactly, so the detour loses nothing.
    double value = 0;
    if (node.is_number_float()) {
        value = node.get<double>();
    } else if (!node.is_string() || !ParseDouble(node.get_ref<const std::string&>(), value)) {
        Fail(path, kExpected, node);
    }
    if (!ToWholeInt(value, out))
        Fail(path, kExpected, node);
}

void Read(const JsonNode& node, std::string_view path, float& out) {
    constexpr std::string_view kExpected = "a number";
    double value = 0;
    if (node.is_number()) {
        value = node.get<double>();
    } else if (!node.is_string() || !ParseDouble(node.get_ref<const std::string&>(), value)) {
        Fail(path, kExpected, node);
    }
    // Checked before narrowing, since a double such as 1e39 does not fit a float. Written as a
    // negated <= so that NaN fails as well.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
        Fail(path, kExpected, node);
    out = static_cast<float>(value);
}

// Strict on purpose of the type: 0, 1 and "true" are refused, unlike numbers, which may come as
// text.
void Read(const JsonNode& node, std::string_view path, bool& out) {
    if (!node.is_boolean())
        Fail(path, "true or false", node);
    out = node.get<bool>();
}

void Read(const JsonNode& node, std::string_view path, std::string& out) {
    if (node.is_string()) {
        out = node.get_ref<const std::string&>();
    } else if (node.is_number()) {
        // A number is kept as its JSON text, so 7 becomes "7"; booleans, lists and objects are
        // refused.
        out = node.dump();
    } else {
        Fail(path, "a text", node);
    }
}

void Read(const JsonNode& node, std::string_view path, platform::Vector2& out) {
    if (!node.is_object())
        Fail(path, "an object {\"x\", \"y\"}", node);
    // Filled apart from out, so a bad y does not leave out with only x changed. A missing or null
    // part keeps the default of Vector2, and a bad one is reported as, for example, "bagSize.x".
    platform::Vector2 value;
    if (auto x = node.find("x"); x != node.end() && !x->is_null()) {
        Read(*x, std::string(path) + ".x", value.x);
    }
    if (auto y = node.find("y"); y != node.end() && !y->is_null()) {
        Read(*y, std::string(path) + ".y", value.y);
    }
    out = value;
}

void Read(const JsonNode& node, std::string_view path, KeyValue<std::int32_t, float>& out) {
    if (!node.is_object())
        Fail(path, "an object {\"key\", \"value\"}", node);
    // Works like the size overload: both parts are optional, and out changes only when both have
    // been read.
    KeyValue<std::int32_t, float> value;
    if (auto key = node.find("key"); key != node.end() && !key->is_null()) {
        Read(*key, std::string(path) + ".key", value.key);
    }
    if (auto v = node.find("value"); v != node.end() && !v->is_null()) {
        Read(*v, std::string(path) + ".value", value.value);
    }
    out = value;
}

// Checks only the kind of the node, so an empty list passes.
void RequireArray(const JsonNode& node, std::string_view path) {
    if (!node.is_array())
        Fail(path, "a list", node);
}

// Forwards to RowReader so that list elements are named in the same way by both readers.
std::string ElementPath(std::string_view path, std::size_t index) {
    return QuarnConfig::RowReader::ElementPath(path, index);
}

}  // namespace CfgValueReader
