/*
 * Scans the format once from left to right, copying plain text and replacing each item as it is
 * met. Malformed text throws from the middle of the scan, so the caller gets either the whole
 * result or none.
 */
#include "core/CompositeFormat.h"

#include "core/FormatError.h"

namespace {

[[noreturn]] void Malformed(std::string_view format) {
    throw FormatError("Input string was not in a correct format: \"" + std::string(format) +
                      "\"");
}

}  // namespace

std::string CompositeFormat::Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // Closing braces of items are consumed further down, so one met here must be half of a
        // "}}" pair.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Malformed(format);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        size_t index = 0;
        size_t digits = 0;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<size_t>(format[i] - '0');
            // The limit also keeps index from overflowing; leading zeros count towards it.
            if (++digits > 6) Malformed(format);  // no caller has a million arguments
            ++i;
        }
        // Rejects "{}" and "{:F2}", and makes sure there is a character to read at format[i]
        // below.
        if (digits == 0 || i >= format.size()) Malformed(format);
        std::string_view specifier;
        if (format[i] == ':') {
            size_t start = ++i;
            while (i < format.size() && format[i] != '}') {
                if (format[i] == '{') Malformed(format);
                ++i;
            }
            if (i >= format.size()) Malformed(format);
            // For "{1:F2}" index is 1 and the specifier is "F2"; "{1:}" gives an empty one, the
            // same as "{1}".
            specifier = format.substr(start, i - start);
        } else if (format[i] != '}') {
            Malformed(format);
        }
        ++i;  // the closing brace
        if (index >= args.size()) {
            throw FormatError("Index (zero based) must be less than the size of the argument "
                              "list: \"" + std::string(format) + "\"");
        }
        out += args[index].ToText(specifier);
    }
    return out;
}
