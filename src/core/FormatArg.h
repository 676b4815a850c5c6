// One argument of a composite format (CompositeFormat, LanguageExtension::ToLanguage,
// StringHelper::ToFormat): a number, a boolean or a text, kept by value.
//
// Written without a specifier, as StringHelper writes numbers: integers in plain digits, floats
// in the general form at 7 significant digits (12.5, 0.1, 1E+07), doubles at 15, booleans as
// "True" or "False", texts as they are. With a specifier: "F" (two decimals), "F0" to "F3", or a
// custom pattern of the "0.##" family (see NumberFormat). Any other specifier raises FormatError;
// texts and booleans accept the same specifiers and ignore them.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

class FormatArg {
public:
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(bool value) : _value(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
                 !std::same_as<T, char16_t> && !std::same_as<T, char32_t> &&
                 !std::same_as<T, wchar_t>)
    FormatArg(T value) {
        if constexpr (std::is_signed_v<T>) {
            _value = static_cast<int64_t>(value);
        } else {
            _value = static_cast<uint64_t>(value);
        }
    }
    // A null pointer is written as the empty text.
    FormatArg(const char* value) : _value(std::string(value != nullptr ? value : "")) {}
    FormatArg(std::string_view value) : _value(std::string(value)) {}
    FormatArg(std::string value) : _value(std::move(value)) {}

    std::string ToText(std::string_view specifier = {}) const;

private:
    std::variant<int64_t, uint64_t, float, double, bool, std::string> _value;
};
