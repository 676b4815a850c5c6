// Builds the debug text of a configuration record (ConfigRecord::ToString):
//
//   "{ " line feed, then per field "name:value," line feed, then "}".
//
// Value texts: text as is; integers in decimal; floats by FloatText; booleans "True" or
// "False"; a nested record by its own ToString; a list (or fixed array) as "[" and its
// elements' texts joined by "," and "]".
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigRecord.h"

namespace QuarnConfig {

class RecordText {
public:
    RecordText();

    RecordText& Field(std::string_view name, const std::string& value);
    RecordText& Field(std::string_view name, std::int32_t value);
    RecordText& Field(std::string_view name, float value);
    RecordText& Field(std::string_view name, bool value);
    RecordText& Field(std::string_view name, const ConfigRecord& value);
    RecordText& Field(std::string_view name, const std::vector<std::string>& values);
    RecordText& Field(std::string_view name, const std::vector<std::int32_t>& values);
    RecordText& Field(std::string_view name, const std::vector<float>& values);

    template <std::derived_from<ConfigRecord> R>
    RecordText& Field(std::string_view name, std::span<const R> records) {
        BeginField(name);
        _text += '[';
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (i > 0)
                _text += ',';
            _text += records[i].ToString();
        }
        _text += ']';
        return EndField();
    }
    template <std::derived_from<ConfigRecord> R>
    RecordText& Field(std::string_view name, const std::vector<R>& records) {
        return Field(name, std::span<const R>(records));
    }

    std::string Finish();

private:
    void BeginField(std::string_view name);
    RecordText& EndField();
    void AppendValue(const std::string& value) { _text += value; }
    void AppendValue(std::int32_t value);
    void AppendValue(float value);
    template <typename T>
    RecordText& ListField(std::string_view name, const std::vector<T>& values);

    std::string _text;
};

}  // namespace QuarnConfig
