// Composite formatting, the one formatter behind LanguageExtension::ToLanguage and the skill
// descriptions of the configuration records.
//
// A format item is an argument index in braces, optionally followed by ':' and a specifier:
// "{0}", "{1:F2}", "{0:0.##}". "{{" and "}}" stand for single braces. Everything else is copied.
// Each item is replaced by its argument's text (FormatArg::ToText with the specifier).
//
// Raises FormatError for a malformed item (an unmatched brace, a missing or non-numeric index,
// anything between the index and ':' or '}'), an index beyond the arguments, or an unsupported
// specifier.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/FormatArg.h"

class CompositeFormat {
public:
    static std::string Format(std::string_view format, std::span<const FormatArg> args);
};
