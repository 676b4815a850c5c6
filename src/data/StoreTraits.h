// What the player-data store knows of each value type it holds (detail header of data/): the
// value an entry keeps (records and the int array as shared references, null when empty), the
// snapshot's type name and the short name of error lines, which values are empty, and how a
// value is written into and read from the snapshot.
// - AppendText (records and the int array) writes the bytes of Write's value dumped, straight
//   into the snapshot text; Write stays the plain reference of those bytes.
//
// - Plain values (bool, the numbers, text) are snapshot JSON values themselves; the records and
//   the int array are JSON strings holding their own JSON text.
// - Read raises RecordJsonError for a value of the wrong kind (and nlohmann's parse error for a
//   record string that is not JSON).
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/BagItem.h"
#include "data/Genealogy.h"
#include "data/RecordJson.h"
#include "data/RecordJsonError.h"
#include "data/Relics.h"
#include "data/Role.h"

namespace Server {

template <typename T>
struct StoreTraits;

namespace detail {

[[noreturn]] inline void WrongKind(std::string_view wanted, const nlohmann::json& value) {
    throw RecordJsonError("expected " + std::string(wanted) + ", found " + value.type_name());
}

template <typename T>
struct PlainTraits {
    using Value = T;
    static bool IsEmpty(const Value&) { return false; }
};

// A record (or the int array) kept by shared reference and saved as a string of its JSON.
template <typename T>
struct SharedTraits {
    using Value = std::shared_ptr<T>;
    static bool IsEmpty(const Value& value) { return value == nullptr; }
    static nlohmann::ordered_json Write(const Value& value) {
        return RecordJson::Text(RecordJson::ToJson(*value));
    }
    static void AppendText(JsonTextWriter& out, const Value& value) {
        std::string text;
        JsonTextWriter record(text);
        RecordJson::AppendText(record, *value);
        out.String(text);
    }
    static Value Read(const nlohmann::json& value) {
        if (!value.is_string())
            WrongKind("a string of JSON text", value);
        auto record = std::make_shared<T>();
        RecordJson::FromJson(nlohmann::json::parse(value.get<std::string>()), *record);
        return record;
    }
};

}  // namespace detail

template <>
struct StoreTraits<bool> : detail::PlainTraits<bool> {
    static constexpr std::string_view TypeName = "System.Boolean";
    static constexpr std::string_view ShortName = "Boolean";
    static nlohmann::ordered_json Write(bool value) { return value; }
    static bool Read(const nlohmann::json& value) {
        if (!value.is_boolean())
            detail::WrongKind("true or false", value);
        return value.get<bool>();
    }
};

template <>
struct StoreTraits<std::int32_t> : detail::PlainTraits<std::int32_t> {
    static constexpr std::string_view TypeName = "System.Int32";
    static constexpr std::string_view ShortName = "Int32";
    static nlohmann::ordered_json Write(std::int32_t value) { return value; }
    static std::int32_t Read(const nlohmann::json& value) {
        if (value.is_number_unsigned()) {
            const std::uint64_t wide = value.get<std::uint64_t>();
            if (wide <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return static_cast<std::int32_t>(wide);
        } else if (value.is_number_integer()) {
            const std::int64_t wide = value.get<std::int64_t>();
            if (wide >= std::numeric_limits<std::int32_t>::min() &&
                wide <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(wide);
        }
        detail::WrongKind("a 32-bit integer", value);
    }
};

template <>
struct StoreTraits<std::int64_t> : detail::PlainTraits<std::int64_t> {
    static constexpr std::string_view TypeName = "System.Int64";
    static constexpr std::string_view ShortName = "Int64";
    static nlohmann::ordered_json Write(std::int64_t value) { return value; }
    static std::int64_t Read(const nlohmann::json& value) {
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            detail::WrongKind("a 64-bit integer", value);
        if (!value.is_number_integer())
            detail::WrongKind("a 64-bit integer", value);
        return value.get<std::int64_t>();
    }
};

template <>
struct StoreTraits<float> : detail::PlainTraits<float> {
    static constexpr std::string_view TypeName = "System.Single";
    static constexpr std::string_view ShortName = "Single";
    static nlohmann::ordered_json Write(float value) { return RecordJson::FloatNumber(value); }
    static float Read(const nlohmann::json& value) {
        if (!value.is_number())
            detail::WrongKind("a number", value);
        return static_cast<float>(value.get<double>());
    }
};

template <>
struct StoreTraits<double> : detail::PlainTraits<double> {
    static constexpr std::string_view TypeName = "System.Double";
    static constexpr std::string_view ShortName = "Double";
    static nlohmann::ordered_json Write(double value) { return value; }
    static double Read(const nlohmann::json& value) {
        if (!value.is_number())
            detail::WrongKind("a number", value);
        return value.get<double>();
    }
};

template <>
struct StoreTraits<std::string> {
    using Value = std::string;
    static constexpr std::string_view TypeName = "System.String";
    static constexpr std::string_view ShortName = "String";
    static bool IsEmpty(const Value& value) { return value.empty(); }
    static nlohmann::ordered_json Write(const std::string& value) { return value; }
    static std::string Read(const nlohmann::json& value) {
        if (!value.is_string())
            detail::WrongKind("a string", value);
        return value.get<std::string>();
    }
};

template <>
struct StoreTraits<std::vector<std::int32_t>> {
    using Value = std::shared_ptr<std::vector<std::int32_t>>;
    static constexpr std::string_view TypeName = "System.Int32[]";
    static constexpr std::string_view ShortName = "Int32[]";
    static bool IsEmpty(const Value& value) { return value == nullptr; }
    static nlohmann::ordered_json Write(const Value& value) {
        return RecordJson::Text(nlohmann::ordered_json(*value));
    }
    static void AppendText(JsonTextWriter& out, const Value& value) {
        std::string text = "[";
        for (std::size_t i = 0; i < value->size(); ++i) {
            if (i != 0)
                text += ',';
            text += std::to_string((*value)[i]);
        }
        text += ']';
        out.String(text);
    }
    static Value Read(const nlohmann::json& value) {
        if (!value.is_string())
            detail::WrongKind("a string of JSON text", value);
        const nlohmann::json array = nlohmann::json::parse(value.get<std::string>());
        if (!array.is_array())
            detail::WrongKind("an array", array);
        auto values = std::make_shared<std::vector<std::int32_t>>();
        for (const nlohmann::json& element : array)
            values->push_back(StoreTraits<std::int32_t>::Read(element));
        return values;
    }
};

template <>
struct StoreTraits<Role> : detail::SharedTraits<Role> {
    static constexpr std::string_view TypeName = "Server.Role";
    static constexpr std::string_view ShortName = "Role";
};

template <>
struct StoreTraits<BagItem> : detail::SharedTraits<BagItem> {
    static constexpr std::string_view TypeName = "Server.BagItem";
    static constexpr std::string_view ShortName = "BagItem";
};

template <>
struct StoreTraits<Genealogy> : detail::SharedTraits<Genealogy> {
    static constexpr std::string_view TypeName = "Server.Genealogy";
    static constexpr std::string_view ShortName = "Genealogy";
};

template <>
struct StoreTraits<Relics> : detail::SharedTraits<Relics> {
    static constexpr std::string_view TypeName = "Server.Relics";
    static constexpr std::string_view ShortName = "Relics";
};

}  // namespace Server
