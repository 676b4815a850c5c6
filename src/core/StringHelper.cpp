/*
 * Builds and tests UTF-8 texts without changing the input. Searches, splits and ASCII tests run
 * over bytes, while rules about characters decode one code point at a time through Utf16::Next.
 * ReplaceLine and ToFormat rest on Replace, the "Need" formats choose between a plain number and a
 * fixed format, and ToChinese assembles its numeral from groups written by AppendGroup. Only
 * thousandthToNumber and ToChinese throw here on input they don't accept.
 */
#include "core/StringHelper.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/FormatError.h"
#include "core/NumberFormat.h"
#include "platform/base/Log.h"
#include "platform/base/Sha256Digest.h"
#include "platform/base/Utf16.h"

namespace {

// The place marks inside one group of four digits, from the thousands down.
constexpr std::string_view kGroupMarks[4] = {"\u5343", "\u767e", "\u5341", ""};  // 千 百 十
constexpr std::string_view kTenThousand = "\u4e07";                             // 万
constexpr std::string_view kHundredMillion = "\u4ebf";                          // 亿
// ToChinese looks for this pair at the head of a finished numeral to shorten it.
constexpr std::string_view kOneTen = "\u4e00\u5341";                            // 一十
constexpr std::string_view kZero = StringHelper::strArr[0];

// 1 to 9999: zeros between digits merge into one 零, trailing zeros are not written.
void AppendGroup(std::string& out, int64_t group) {
    // 1050 splits into 1, 0, 5, 0 and gives 一千零五十: the inner zero is written when the 5 arrives,
    // the last one stays pending and is dropped.
    const int64_t d[4] = {group / 1000, group / 100 % 10, group / 10 % 10, group % 10};
    bool started = false;
    bool zeroPending = false;
    for (int i = 0; i < 4; ++i) {
        if (d[i] == 0) {
            // Zeros before the first digit are not recorded here; ToChinese writes the 零 for a
            // short group that follows another.
            if (started) zeroPending = true;
            continue;
        }
        if (zeroPending) out += kZero;
        zeroPending = false;
        started = true;
        out += StringHelper::strArr[static_cast<size_t>(d[i])];
        out += kGroupMarks[i];
    }
}

// IsInteger accepts empty text, so emptiness is tested after the sign is removed; a lone "-" is
// therefore not a number.
bool IsWholeNumberText(std::string_view s) {
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    return !s.empty() && StringHelper::IsInteger(s);
}

bool IsSpecificChar(char32_t cp) {
    // Decoded to code points once, on the first call. Searching the UTF-8 bytes instead could
    // match a part of a longer character. Initialisation of a local static is thread-safe, so the
    // first call may come from any thread.
    static const std::u32string kSet = [] {
        std::u32string set;
        for (size_t pos = 0; pos < StringHelper::SpecificChar.size();) {
            set += platform::Utf16::Next(StringHelper::SpecificChar, pos);
        }
        return set;
    }();
    return kSet.find(cp) != std::u32string::npos;
}

}  // namespace

// An empty value is found in every text, so it gives true.
bool StringHelper::Contains(std::string_view str, std::string_view value) {
    return str.find(value) != std::string_view::npos;
}

std::string StringHelper::Replace(std::string_view str, std::string_view oldValue,
                                  std::string_view newValue) {
    // An empty pattern matches without moving forward, so the loop below would never end.
    if (oldValue.empty()) {
        platform::Log::Warning("StringHelper.Replace: empty oldValue, text left unchanged");
        return std::string(str);
    }
    std::string out;
    out.reserve(str.size());
    size_t at = 0;
    // The search goes on in the source text behind the match, so inserted text is not scanned
    // again: replacing "aa" by "a" in "aaa" gives "aa".
    for (size_t found; (found = str.find(oldValue, at)) != std::string_view::npos;) {
        out.append(str, at, found - at);
        out += newValue;
        at = found + oldValue.size();
    }
    out.append(str, at);
    return out;
}

std::string StringHelper::ReplaceLine(std::string_view str) { return Replace(str, "\\n", "\n"); }

// Removes only the ASCII space; tabs, line breaks and full-width spaces stay.
std::string StringHelper::RemoveAllSpaces(std::string_view str) {
    std::string out(str);
    std::erase(out, ' ');
    return out;
}

// The result has at least one piece: empty text gives one empty piece, and a trailing comma adds
// an empty last one.
std::vector<std::string> StringHelper::GetSplit(std::string_view reward) {
    std::vector<std::string> pieces;
    size_t at = 0;
    for (size_t comma; (comma = reward.find(',', at)) != std::string_view::npos; at = comma + 1) {
        pieces.emplace_back(reward.substr(at, comma - at));
    }
    pieces.emplace_back(reward.substr(at));
    return pieces;
}

int32_t StringHelper::Length(std::string_view str) {
    int32_t width = 0;
    for (size_t pos = 0; pos < str.size();) {
        char32_t cp = platform::Utf16::Next(str, pos);
        // Both halves of a surrogate pair are code units of 128 or more.
        width += static_cast<int32_t>(platform::Utf16::UnitsOf(cp)) * (cp >= 128 ? 2 : 1);
    }
    return width;
}

// The width is measured again after each drop. "a中" with limit 2 is 3 wide, loses 中 and ends as
// "a". The empty test ends the loop when the limit is negative.
std::string StringHelper::InputRevise(std::string_view str, int32_t limitLen) {
    while (!str.empty() && Length(str) > limitLen) str = platform::Utf16::DropLast(str);
    return std::string(str);
}

bool StringHelper::HasChinese(std::string_view str) {
    for (size_t pos = 0; pos < str.size();) {
        char32_t cp = platform::Utf16::Next(str, pos);
        if (cp >= 0x4E00 && cp <= 0x9FA5) return true;
    }
    return false;
}

bool StringHelper::IsInteger(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool StringHelper::IsEnglishOrNumber(std::string_view text) {
    // Testing bytes is enough: each byte of a non-ASCII character is 128 or more, so it is not in
    // the list and the result is false.
    return std::all_of(text.begin(), text.end(), [](char c) {
        return EnglishOrNumberString.find(c) != std::string_view::npos;
    });
}

std::string StringHelper::RemoverSpecificChar(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    for (size_t pos = 0; pos < word.size();) {
        size_t start = pos;
        char32_t cp = platform::Utf16::Next(word, pos);
        // The bytes from start to pos are one whole character, copied as they stand rather than
        // encoded again.
        if (!IsSpecificChar(cp)) out.append(word, start, pos - start);
    }
    return out;
}

std::string StringHelper::ToColor(std::string_view content, std::string_view color) {
    std::string out = "<color=#";
    out += color;
    out += '>';
    out += content;
    out += "</color>";
    return out;
}

std::string StringHelper::ToColor(std::string_view content, const platform::Color& color) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    for (float channel : {color.r, color.g, color.b}) {
        // NaN would pass through clamp unchanged and has no defined rounding, so it becomes 0
        // first.
        float clamped = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
        // A channel of 0.5 gives 127.5, rounded to 128 and written as "80".
        auto byte = static_cast<unsigned>(std::lround(clamped * 255.0f));
        hex += kHex[byte >> 4];
        hex += kHex[byte & 0xF];
    }
    return ToColor(content, hex);
}

std::string StringHelper::ToPercentage(float f) { return NumberFormat::Custom(f, "0.##%"); }

std::string StringHelper::ToNeedPercentage(float f) {
    std::string general = NumberFormat::General(f);
    // The test is on the printed text, not the float. A whole number is not scaled: 1 gives "1"
    // here but "100%" from ToPercentage, while 0.5 gives "50%".
    return IsWholeNumberText(general) ? general : ToPercentage(f);
}

std::string StringHelper::ToF1(float f) { return NumberFormat::Fixed(f, 1); }
std::string StringHelper::ToF2(float f) { return NumberFormat::Fixed(f, 2); }
std::string StringHelper::ToF3(float f) { return NumberFormat::Fixed(f, 3); }

std::string StringHelper::ToNeedF1(float f) {
    std::string general = NumberFormat::General(f);
    return IsWholeNumberText(general) ? general : ToF1(f);
}

std::string StringHelper::numberToThousands(int64_t value) {
    return NumberFormat::Custom(DecimalDigits::FromInteger(value), "#,0");
}

int32_t StringHelper::thousandthToNumber(std::string_view value) {
    if (value.empty()) return 0;
    const std::string text(value);
    // Declared to return int32_t so that it can stand in a return statement, though it always
    // throws.
    auto fail = [&]() -> int32_t { throw FormatError("Not a number: \"" + text + "\""); };
    size_t i = 0;
    bool negative = false;
    if (value[i] == '+' || value[i] == '-') negative = value[i++] == '-';
    int64_t magnitude = 0;
    bool overflow = false;
    bool anyDigit = false;
    // A comma counts only after a digit and group sizes are not checked: "1,23" reads as 123, ",5"
    // is a format error.
    for (; i < value.size() && (std::isdigit(static_cast<unsigned char>(value[i])) ||
                                (value[i] == ',' && anyDigit));
         ++i) {
        if (value[i] == ',') continue;
        anyDigit = true;
        magnitude = magnitude * 10 + (value[i] - '0');
        // The magnitude is held at 2147483648, one above the largest int32_t, because -2147483648
        // is valid. The cap also keeps a long run of digits from overflowing the int64_t, while
        // the rest of the text is still checked.
        if (magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
            overflow = true;
            magnitude = int64_t{std::numeric_limits<int32_t>::max()} + 1;
        }
    }
    bool fractionNonZero = false;
    if (i < value.size() && value[i] == '.') {
        for (++i; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i) {
            // Digits on either side of the point are enough: "1." gives 1 and ".0" gives 0.
            anyDigit = true;
            if (value[i] != '0') fractionNonZero = true;
        }
    }
    // Form is checked before range, so a too large number followed by a letter raises FormatError,
    // not overflow_error.
    if (i != value.size() || !anyDigit) return fail();
    int64_t result = negative ? -magnitude : magnitude;
    if (overflow || fractionNonZero || result > std::numeric_limits<int32_t>::max() ||
        result < std::numeric_limits<int32_t>::min()) {
        throw std::overflow_error("Value was either too large or too small for an Int32: \"" +
                                  text + "\"");
    }
    return static_cast<int32_t>(result);
}

std::string StringHelper::ToFormat(std::string_view str, const std::vector<FormatArg>& args) {
    std::string out(str);
    if (out.empty()) return out;
    for (size_t i = 0; i < args.size(); ++i) {
        // A placeholder without an argument stays in the text, and an argument without a
        // placeholder is ignored.
        out = Replace(out, "{" + std::to_string(i) + "}", args[i].ToText());
    }
    return out;
}

std::string StringHelper::ToChinese(int64_t num) {
    // The limit keeps the highest group to one digit, within what AppendGroup takes.
    if (num < 0 || num > 999'999'999) {
        throw std::out_of_range("ToChinese: " + std::to_string(num) +
                                " is outside 0 to 999,999,999");
    }
    // The loop below skips empty groups and would leave 0 without any text.
    if (num == 0) return std::string(kZero);
    // 100,050,000 splits into 1, 5 and 0: 一亿, then 零五万 because 5 has fewer than four digits; the
    // empty last group writes nothing.
    const int64_t groups[3] = {num / 100'000'000, num / 10'000 % 10'000, num % 10'000};
    const std::string_view marks[3] = {kHundredMillion, kTenThousand, ""};
    std::string out;
    bool started = false;
    bool zeroPending = false;
    for (int g = 0; g < 3; ++g) {
        if (groups[g] == 0) {
            // Written only if a later group has digits: 100,002,000 gives 一亿零二千, while 100,000,000
            // stays 一亿.
            if (started) zeroPending = true;
            continue;
        }
        // A gap before this group (an empty group, or fewer than four digits here) reads 零.
        if (started && (zeroPending || groups[g] < 1000)) out += kZero;
        zeroPending = false;
        started = true;
        AppendGroup(out, groups[g]);
        out += marks[g];
    }
    // 10 is read 十, not 一十, at the head of the number only (110 stays 一百一十).
    if (out.starts_with(kOneTen)) out.erase(0, strArr[1].size());
    return out;
}

std::string StringHelper::sha256(std::string_view randomString) {
    return platform::Sha256Hex(randomString);
}

// The name is appended as given, without an extension; an empty name leaves the folder path with
// its closing slash.
std::string StringHelper::ToResPath(std::string_view resName) {
    return "Prefab/Effect/PinballCombo/" + std::string(resName);
}
