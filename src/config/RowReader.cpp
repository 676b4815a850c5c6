/*
 * Turns members of a JSON row into typed values, or throws ConfigFormatError with the path of what
 * failed. A field reader first has Require find the member and check its kind, then passes the
 * node to a converter together with a Place that can name it. List readers check only the array
 * there and leave each element to the same converters. Nothing is kept between calls; the nodes
 * handed around are references into the caller's row.
 */
#include "config/RowReader.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/base/JsonValueText.h"

namespace QuarnConfig {

namespace {

// Where a failing value sits: a field, or one element of a list field. The path text is only
// built when something fails.
struct Place {
    // Only a view: the key's characters must outlive the Place, which holds here because a Place
    // lives no longer than the reader call that got the key.
    std::string_view key;
    std::size_t index = 0;
    bool isElement = false;

    std::string Path() const {
        return isElement ? RowReader::ElementPath(key, index) : std::string(key);
    }
};

[[noreturn]] void ThrowWrongKind(const Place& place, std::string_view expected,
                                 const JsonNode& found) {
    std::string problem = "expected ";
    problem += expected;
    problem += ", found ";
    problem += RowReader::KindName(found);
    throw ConfigFormatError(place.Path(), std::move(problem));
}

// For a value of the right kind but too large or too small: the message shows the value itself,
// since naming its kind would explain nothing.
[[noreturn]] void ThrowOutOfRange(const Place& place, std::string_view expected,
                                  const JsonNode& found) {
    std::string problem = "expected ";
    problem += expected;
    problem += ", found ";
    problem += platform::JsonValueText::Of(found);
    throw ConfigFormatError(place.Path(), std::move(problem));
}

std::string ToText(const JsonNode& node, const Place& place) {
    if (!node.is_string())
        ThrowWrongKind(place, "a string", node);
    return node.get_ref<const std::string&>();
}

std::int32_t ToInt(const JsonNode& node, const Place& place) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Must come before the signed test, because the library's is_number_integer is also true for
    // unsigned numbers. Read as signed, 18446744073709551615 would turn into -1 and pass the range
    // check.
    if (node.is_number_unsigned()) {
        auto value = node.get<std::uint64_t>();
        // 2147483647 passes and 2147483648 is refused. No lower check is needed for an unsigned
        // value.
        if (value > static_cast<std::uint64_t>(kMax)) {
            ThrowOutOfRange(place, "a 32-bit integer", node);
        }
        return static_cast<std::int32_t>(value);
    }
    if (node.is_number_integer()) {
        auto value = node.get<std::int64_t>();
        if (value < kMin || value > kMax)
            ThrowOutOfRange(place, "a 32-bit integer", node);
        return static_cast<std::int32_t>(value);
    }
    if (node.is_number_float()) {
        // Whole part only, toward zero; converting a value outside the range would be undefined.
        double whole = std::trunc(node.get<double>());
        // Written as a negated "inside the range" so that NaN, which fails every comparison, is
        // refused too. The fraction is already gone, so 2147483647.9 still reads 2147483647. Both
        // limits are exact as doubles.
        if (!(whole >= static_cast<double>(kMin) && whole <= static_cast<double>(kMax))) {
            ThrowOutOfRange(place, "a 32-bit integer", node);
        }
        return static_cast<std::int32_t>(whole);
    }
    // Reached from list elements such as a string among numbers; for a single field, Require has
    // already refused other kinds.
    ThrowWrongKind(place, "a number", node);
}

float ToFloat(const JsonNode& node, const Place& place) {
    if (!node.is_number())
        ThrowWrongKind(place, "a number", node);
    // Anything from here on rounds to infinity, which no content means.
    constexpr double kLimit = 0x1.ffffffp127;
    double value = node.get<double>();
    // The limit lies halfway between the largest float and 2 to the power 128. Values just above
    // the largest float but below the limit still round down to it; the limit itself would round
    // up to infinity, hence the strict comparison. NaN fails it as well.
    if (!(std::fabs(value) < kLimit))
        ThrowOutOfRange(place, "a 32-bit float", node);
    return static_cast<float>(value);
}

bool ToBool(const JsonNode& node, const Place& place) {
    if (!node.is_boolean())
        ThrowWrongKind(place, "a boolean", node);
    return node.get<bool>();
}

// Converts the elements in order while one Place counts along, so a bad third element of
// "group_skill" is reported as "group_skill[2]". The index must advance after the conversion, not
// before. The first failure ends the read and the partial list is dropped.
template <typename T, typename Convert>
std::vector<T> ReadList(const JsonNode& array, std::string_view key, Convert convert) {
    std::vector<T> list;
    list.reserve(array.size());
    Place place{key, 0, true};
    for (const JsonNode& element : array) {
        list.push_back(convert(element, place));
        ++place.index;
    }
    return list;
}

}  // namespace

const JsonNode* RowReader::Find(const JsonNode& row, std::string_view key) {
    if (!row.is_object()) {
        // The path is empty because the row itself is at fault; Record and RecordList add the
        // outer key as the error passes through them.
        throw ConfigFormatError("", "expected an object, found " + std::string(KindName(row)));
    }
    auto it = row.find(key);
    // A member holding JSON null is still found and gives a non-null pointer. The pointer leads
    // into the row and is valid only as long as that member is.
    return it == row.end() ? nullptr : &*it;
}

// Returns the member when its kind fits; otherwise the second switch words the expectation. An
// absent key gives "missing, expected a number", while a null member gives "expected a number,
// found null". A new Kind needs a case in both switches.
const JsonNode& RowReader::Require(const JsonNode& row, std::string_view key, Kind kind) {
    const JsonNode* node = Find(row, key);
    std::string_view expected;
    bool fits = false;
    if (node != nullptr) {
        switch (kind) {
            case Kind::Text:
                fits = node->is_string();
                break;
            case Kind::Number:
                fits = node->is_number();
                break;
            case Kind::Boolean:
                fits = node->is_boolean();
                break;
            case Kind::Object:
                fits = node->is_object();
                break;
            case Kind::Array:
                fits = node->is_array();
                break;
        }
        if (fits)
            return *node;
    }
    switch (kind) {
        case Kind::Text:
            expected = "a string";
            break;
        case Kind::Number:
            expected = "a number";
            break;
        case Kind::Boolean:
            expected = "a boolean";
            break;
        case Kind::Object:
            expected = "an object";
            break;
        case Kind::Array:
            expected = "an array";
            break;
    }
    if (node == nullptr) {
        throw ConfigFormatError(std::string(key), "missing, expected " + std::string(expected));
    }
    ThrowWrongKind(Place{key}, expected, *node);
}

std::string RowReader::Text(const JsonNode& row, std::string_view key) {
    // The converter tests the kind again because it also serves list elements, which never pass
    // through Require.
    return ToText(Require(row, key, Kind::Text), Place{key});
}

std::int32_t RowReader::Int(const JsonNode& row, std::string_view key) {
    return ToInt(Require(row, key, Kind::Number), Place{key});
}

float RowReader::Float(const JsonNode& row, std::string_view key) {
    return ToFloat(Require(row, key, Kind::Number), Place{key});
}

bool RowReader::Bool(const JsonNode& row, std::string_view key) {
    return ToBool(Require(row, key, Kind::Boolean), Place{key});
}

std::vector<std::string> RowReader::TextList(const JsonNode& row, std::string_view key) {
    // An empty array fits and gives an empty list; only a missing key or a non-array fails here.
    return ReadList<std::string>(Require(row, key, Kind::Array), key, ToText);
}

std::vector<std::int32_t> RowReader::IntList(const JsonNode& row, std::string_view key) {
    return ReadList<std::int32_t>(Require(row, key, Kind::Array), key, ToInt);
}

std::vector<float> RowReader::FloatList(const JsonNode& row, std::string_view key) {
    return ReadList<float>(Require(row, key, Kind::Array), key, ToFloat);
}

std::string RowReader::ElementPath(std::string_view key, std::size_t index) {
    std::string path(key);
    path += '[';
    path += std::to_string(index);
    path += ']';
    return path;
}

std::string_view RowReader::KindName(const JsonNode& node) {
    switch (node.type()) {
        case JsonNode::value_t::null:
            return "null";
        case JsonNode::value_t::string:
            return "a string";
        case JsonNode::value_t::boolean:
            return "a boolean";
        // The three storage forms share one name because the readers accept any of them as a
        // number.
        case JsonNode::value_t::number_integer:
        case JsonNode::value_t::number_unsigned:
        case JsonNode::value_t::number_float:
            return "a number";
        case JsonNode::value_t::object:
            return "an object";
        case JsonNode::value_t::array:
            return "an array";
        // Covers the library's remaining kinds, binary and discarded.
        default:
            return "an unsupported value";
    }
}

}  // namespace QuarnConfig
