// The JSON mapper of the player records (detail header of data/): a record is an object of its
// public fields in declaration order (each record's Fields list), texts as strings, numbers as
// numbers, lists as arrays, nested records as objects.
//
// - Floats are written with the shortest digits that read back to the same float, and always
//   with a fraction or an exponent (5 gives 5.0).
// - Reading fills a record that the caller has constructed: members the text does not name keep
//   their values, unknown members are ignored, and a null text, list or nested record reads as
//   empty. A member of the wrong kind (or an integer out of range) raises RecordJsonError; the
//   record may then be half filled, so callers drop it.
// - A fixed-size array takes as many entries as it has: extra values are dropped and missing
//   ones are 0.
// - AppendText writes the same bytes as Text(ToJson(record)) without building the document: the
//   save writes every record each time, and the documents were most of its cost.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/RecordJsonError.h"

namespace Server {

// Compact JSON text appended to one string. Structure and integers are written here; texts and
// floats go through nlohmann's own serializer, so their escaping (bad UTF-8 replaced) and digits
// are the bytes a dumped document has.
class JsonTextWriter {
public:
    using Json = nlohmann::ordered_json;

    explicit JsonTextWriter(std::string& out)
        : _out(out),
          _serializer(nlohmann::detail::output_adapter<char, std::string>(out), ' ',
                      Json::error_handler_t::replace) {}

    void Raw(char c) { _out += c; }
    void Raw(std::string_view text) { _out += text; }
    void Bool(bool value) { _out += value ? "true" : "false"; }
    void Int(std::int64_t value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        _out.append(digits, end);
    }
    void String(std::string_view text) {
        // Most texts (ids, blessing and gene names) are printable ASCII with nothing to escape,
        // which the serializer copies as they are; they skip its copy of the text.
        for (const unsigned char c : text) {
            if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') {
                Value(Json(text));
                return;
            }
        }
        _out += '"';
        _out += text;
        _out += '"';
    }
    // Any value, as dumped; for the few that are not worth a writer of their own.
    void Value(const Json& value) { _serializer.dump(value, false, false, 0); }

private:
    std::string& _out;
    nlohmann::detail::serializer<Json> _serializer;
};

class RecordJson {
public:
    using Json = nlohmann::ordered_json;

    template <typename Record>
    static Json ToJson(const Record& record) {
        Json out = Json::object();
        Record::Fields(record,
                       [&](const char* name, const auto& member) { Write(out[name], member); });
        return out;
    }

    template <typename Record>
    static void FromJson(const nlohmann::json& json, Record& record) {
        FromJson(json, record, std::string());
    }

    // Compact text; bytes that are not UTF-8 (a name typed on a device) are replaced, never a
    // reason for a save to fail.
    static std::string Text(const Json& json) {
        return json.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    // The JSON number of a float: a double that prints with the float's shortest digits.
    static double FloatNumber(float value);

    template <typename Record>
    static void AppendText(JsonTextWriter& out, const Record& record) {
        out.Raw('{');
        bool first = true;
        Record::Fields(record, [&](const char* name, const auto& member) {
            if (!first)
                out.Raw(',');
            first = false;
            // Member names are C++ identifiers: nothing in them needs escaping.
            out.Raw('"');
            out.Raw(name);
            out.Raw("\":");
            Append(out, member);
        });
        out.Raw('}');
    }

private:
    template <typename T>
    struct IsRecord : std::false_type {};

    static void Write(Json& out, bool value) { out = value; }
    static void Write(Json& out, std::int32_t value) { out = value; }
    static void Write(Json& out, float value) { out = FloatNumber(value); }
    static void Write(Json& out, const std::string& value) { out = value; }
    template <typename T, std::size_t N>
    static void Write(Json& out, const std::array<T, N>& values) {
        out = Json::array();
        for (const T& value : values)
            Write(out.emplace_back(), value);
    }
    template <typename T>
    static void Write(Json& out, const std::vector<T>& values) {
        out = Json::array();
        for (const T& value : values)
            Write(out.emplace_back(), value);
    }
    template <typename Record>
    static void Write(Json& out, const std::shared_ptr<Record>& record) {
        out = record == nullptr ? Json(nullptr) : ToJson(*record);
    }
    template <typename Record, typename = decltype(&Record::template Fields<const Record, int>)>
    static void Write(Json& out, const Record& record) {
        out = ToJson(record);
    }

    // The text twins of the Write overloads above.
    static void Append(JsonTextWriter& out, bool value) { out.Bool(value); }
    static void Append(JsonTextWriter& out, std::int32_t value) { out.Int(value); }
    static void Append(JsonTextWriter& out, float value) { out.Value(Json(FloatNumber(value))); }
    static void Append(JsonTextWriter& out, const std::string& value) { out.String(value); }
    template <typename T, std::size_t N>
    static void Append(JsonTextWriter& out, const std::array<T, N>& values) {
        AppendList(out, values);
    }
    template <typename T>
    static void Append(JsonTextWriter& out, const std::vector<T>& values) {
        AppendList(out, values);
    }
    template <typename List>
    static void AppendList(JsonTextWriter& out, const List& values) {
        out.Raw('[');
        bool first = true;
        for (const auto& value : values) {
            if (!first)
                out.Raw(',');
            first = false;
            Append(out, value);
        }
        out.Raw(']');
    }
    template <typename Record>
    static void Append(JsonTextWriter& out, const std::shared_ptr<Record>& record) {
        if (record == nullptr)
            out.Raw("null");
        else
            AppendText(out, *record);
    }
    template <typename Record, typename = decltype(&Record::template Fields<const Record, int>)>
    static void Append(JsonTextWriter& out, const Record& record) {
        AppendText(out, record);
    }

    template <typename Record>
    static void FromJson(const nlohmann::json& json, Record& record, const std::string& path) {
        if (json.is_null())
            return;
        Expect(json.is_object(), json, "an object", path);
        Record::Fields(record, [&](const char* name, auto& member) {
            auto it = json.find(name);
            if (it != json.end())
                Read(*it, member, Member(path, name));
        });
    }

    static void Read(const nlohmann::json& json, bool& value, const std::string& path) {
        Expect(json.is_boolean(), json, "true or false", path);
        value = json.get<bool>();
    }
    static void Read(const nlohmann::json& json, std::int32_t& value, const std::string& path) {
        bool fits = false;
        if (json.is_number_unsigned()) {
            fits = json.get<std::uint64_t>() <=
                   static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
        } else if (json.is_number_integer()) {
            const std::int64_t wide = json.get<std::int64_t>();
            fits = wide >= std::numeric_limits<std::int32_t>::min() &&
                   wide <= std::numeric_limits<std::int32_t>::max();
        }
        Expect(fits, json, "a 32-bit integer", path);
        value = static_cast<std::int32_t>(json.get<std::int64_t>());
    }
    static void Read(const nlohmann::json& json, float& value, const std::string& path) {
        Expect(json.is_number(), json, "a number", path);
        value = static_cast<float>(json.get<double>());
    }
    static void Read(const nlohmann::json& json, std::string& value, const std::string& path) {
        if (json.is_null()) {
            value.clear();
            return;
        }
        Expect(json.is_string(), json, "a string", path);
        value = json.get<std::string>();
    }
    template <typename T, std::size_t N>
    static void Read(const nlohmann::json& json, std::array<T, N>& values,
                     const std::string& path) {
        values.fill(T{});
        if (json.is_null())
            return;
        Expect(json.is_array(), json, "an array", path);
        for (std::size_t i = 0; i < N && i < json.size(); ++i)
            Read(json[i], values[i], Index(path, i));
    }
    template <typename T>
    static void Read(const nlohmann::json& json, std::vector<T>& values, const std::string& path) {
        values.clear();
        if (json.is_null())
            return;
        Expect(json.is_array(), json, "an array", path);
        values.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i)
            Read(json[i], values.emplace_back(), Index(path, i));
    }
    template <typename Record>
    static void Read(const nlohmann::json& json, std::shared_ptr<Record>& record,
                     const std::string& path) {
        if (json.is_null()) {
            record = nullptr;
            return;
        }
        auto fresh = std::make_shared<Record>();
        FromJson(json, *fresh, path);
        record = std::move(fresh);
    }
    template <typename Record, typename = decltype(&Record::template Fields<Record, int>)>
    static void Read(const nlohmann::json& json, Record& record, const std::string& path) {
        FromJson(json, record, path);
    }

    static void Expect(bool ok, const nlohmann::json& json, std::string_view wanted,
                       const std::string& path);
    static std::string Member(const std::string& path, const char* name);
    static std::string Index(const std::string& path, std::size_t index);
};

}  // namespace Server
