/*
 * Turns JSON values and raw text into short pieces for messages. Of picks the form by the value's
 * type and sends strings through Quote; Quote and Cut both rest on Escaped, which does the cutting
 * and escaping in one pass.
 */
#include "platform/base/JsonValueText.h"

#include <cstdio>

#include "platform/base/Utf8.h"

namespace platform {
namespace {

void AppendEscapedByte(std::string& out, unsigned char byte) {
    // Holds a backslash, an x, two digits and the closing zero.
    char buffer[5];
    std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(byte));
    out += buffer;
}

std::string Sized(std::string_view kind, std::size_t count, std::string_view one,
                  std::string_view many) {
    std::string text(kind);
    text += " of ";
    text += std::to_string(count);
    text += ' ';
    text += count == 1 ? one : many;
    return text;
}

}  // namespace

std::string JsonValueText::Quote(std::string_view text) {
    return "\"" + Escaped(text, true) + "\"";
}

std::string JsonValueText::Cut(std::string_view text) {
    return Escaped(text, false);
}

std::string JsonValueText::Escaped(std::string_view text, bool inQuotes) {
    std::string out;
    std::size_t index = 0;
    std::size_t chars = 0;
    // The limit counts characters read, not bytes written: 80 line feeds pass uncut and come out
    // as 160 bytes.
    while (index < text.size() && chars < MaxChars) {
        const std::size_t start = index;
        const char32_t codePoint = Utf8::Next(text, index);
        const auto first = static_cast<unsigned char>(text[start]);
        // Next gives U+FFFD one byte at a time for malformed input; a real U+FFFD takes three.
        if (codePoint == 0xFFFD && index - start == 1 && first >= 0x80) {
            AppendEscapedByte(out, first);
        } else if (codePoint < 0x20 || (inQuotes && (codePoint == '"' || codePoint == '\\'))) {
            switch (codePoint) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\t': out += "\\t"; break;
                case '\r': out += "\\r"; break;
                // A code point below 0x20 is a single byte, so first holds all of it: 1 becomes
                // \x01.
                default: AppendEscapedByte(out, first); break;
            }
        } else {
            out.append(text.substr(start, index - start));
        }
        ++chars;
    }
    // Text left over means the limit stopped the loop. Exactly 80 characters get no dots; 81 give
    // 80 and the dots.
    if (index < text.size()) out += "...";
    return out;
}

std::string JsonValueText::Of(const nlohmann::json& value) {
    using Kind = nlohmann::json::value_t;
    switch (value.type()) {
        case Kind::null:
            return "null";
        case Kind::boolean:
            return value.get<bool>() ? "true" : "false";
        case Kind::string:
            // Taken by reference, so a huge string is not copied just to be cut.
            return Quote(value.get_ref<const std::string&>());
        case Kind::number_integer:
        case Kind::number_unsigned:
        case Kind::number_float:
            // A number dumps to at most a few dozen characters and does not recurse.
            return value.dump();
        case Kind::array:
            return Sized("an array", value.size(), "element", "elements");
        case Kind::object:
            return Sized("an object", value.size(), "key", "keys");
        case Kind::binary:
            return Sized("a binary value", value.get_binary().size(), "byte", "bytes");
        case Kind::discarded:
            break;
    }
    return "an unsupported value";
}

}  // namespace platform
