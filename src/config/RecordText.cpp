/*
 * Grows one string as calls are chained: the constructor opens it, every Field overload writes a
 * label, a value and a line end, and Finish closes it and gives it away. Lists of plain values
 * share one template, which picks the AppendValue overload by element type.
 */
#include "config/RecordText.h"

#include <charconv>

#include "config/FloatText.h"

namespace QuarnConfig {

RecordText::RecordText() : _text("{ \n") {}

void RecordText::BeginField(std::string_view name) {
    _text += name;
    _text += ':';
}

// The comma follows the last field too, so rate 50 always gives "rate:50," and a line feed.
RecordText& RecordText::EndField() {
    _text += ",\n";
    return *this;
}

void RecordText::AppendValue(std::int32_t value) {
    // The longest value, -2147483648, takes 11 characters, so the conversion cannot run out of
    // room. to_chars writes no terminator, hence the append up to result.ptr.
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    _text.append(buffer, result.ptr);
}

void RecordText::AppendValue(float value) {
    AppendFloatText(_text, value);
}

template <typename T>
RecordText& RecordText::ListField(std::string_view name, const std::vector<T>& values) {
    BeginField(name);
    _text += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Separators go only between elements: 1, 2, 3 gives "[1,2,3]" and an empty list "[]".
        if (i > 0)
            _text += ',';
        AppendValue(values[i]);
    }
    _text += ']';
    return EndField();
}

RecordText& RecordText::Field(std::string_view name, const std::string& value) {
    BeginField(name);
    AppendValue(value);
    return EndField();
}

RecordText& RecordText::Field(std::string_view name, std::int32_t value) {
    BeginField(name);
    AppendValue(value);
    return EndField();
}

RecordText& RecordText::Field(std::string_view name, float value) {
    BeginField(name);
    AppendValue(value);
    return EndField();
}

RecordText& RecordText::Field(std::string_view name, bool value) {
    BeginField(name);
    _text += value ? "True" : "False";
    return EndField();
}

RecordText& RecordText::Field(std::string_view name, const ConfigRecord& value) {
    BeginField(name);
    _text += value.ToString();
    return EndField();
}

RecordText& RecordText::Field(std::string_view name, const std::vector<std::string>& values) {
    return ListField(name, values);
}

RecordText& RecordText::Field(std::string_view name, const std::vector<std::int32_t>& values) {
    return ListField(name, values);
}

RecordText& RecordText::Field(std::string_view name, const std::vector<float>& values) {
    return ListField(name, values);
}

std::string RecordText::Finish() {
    _text += '}';
    // Moves the text out, so the builder is spent after this call.
    return std::move(_text);
}

}  // namespace QuarnConfig
