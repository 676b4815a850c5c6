// The pass every displayed text goes through: the one hook where a translation would happen.
// It does not translate: a text comes back as it is, or composite-formatted with its arguments
// (see CompositeFormat: "{0}", "{1:F2}", "{0:0.##}", "{{", "}}"; FormatError for a malformed
// format).
//
//   LanguageExtension::ToLanguage("攻速：{0}", speed)
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/CompositeFormat.h"
#include "core/FormatArg.h"

class LanguageExtension {
public:
    static std::string ToLanguage(std::string formatStr) { return formatStr; }

    static std::string ToLanguage(std::string_view formatStr, std::span<const FormatArg> args) {
        return CompositeFormat::Format(formatStr, args);
    }
    static std::string ToLanguage(std::string_view formatStr, const std::vector<FormatArg>& args) {
        return CompositeFormat::Format(formatStr, args);
    }
    template <typename First, typename... Rest>
    static std::string ToLanguage(std::string_view formatStr, const First& first,
                                  const Rest&... rest) {
        const FormatArg args[] = {FormatArg(first), FormatArg(rest)...};
        return CompositeFormat::Format(formatStr, args);
    }
};
