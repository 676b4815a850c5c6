/*
 * Keeps typed save values as JSON text tagged with a kind, and converts between that text and C++
 * values. The setters build the text and hand it to SetRaw; the typed getters ask Typed for a
 * value of their kind, then decode and check it. A missing key quietly gives the caller's default,
 * or nothing for lists and records, while a wrong kind or an unreadable value is also logged. A
 * failed read leaves the stored value in place. Dates pass through DateTimeText and
 * ParseDateTimeText, which share the day arithmetic of the two civil-date helpers.
 */
#include "platform/saves/SaveCache.h"

#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/saves/Base64.h"

namespace platform {
namespace {

using json = nlohmann::json;

// A tick is 100 nanoseconds, and tick 0 is 0001-01-01T00:00:00.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
// Days from 0001-01-01 to 1970-01-01: DaysFromCivil(1, 1, 1) gives -719162. It links tick days to
// the helpers' day numbers.
constexpr int64_t kDaysTo1970 = 719'162;
// The last tick of 9999-12-31; one more would need a five-digit year.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day is the last day of its year.
    y -= m <= 2;
    // Division in C++ rounds toward zero; the shift by 399 makes it round down for negative years,
    // which keeps yoe within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // (153 * month + 2) / 5 is the number of days before a month counted from March: 0 for March,
    // 31 for April, 61 for May.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 is the day number of 1970-01-01 counted from
    // 0000-03-01. For 1970-01-01 itself, era is 4 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. The last term matters only on the final day
    // of the 400 years, 146096, where the result would otherwise be 400 instead of 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // Turns the month counted from March back into a calendar month: 0 to 9 are March to December,
    // 10 and 11 January and February, which the next line moves into the following year.
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

void WrongKind(std::string_view key, SaveKind stored, SaveKind wanted) {
    Log::Warning("save file: \"" + std::string(key) + "\" holds " +
                 std::string(SaveKindName(stored)) + ", not " + std::string(SaveKindName(wanted)) +
                 "; the default is used");
}

void BadValue(std::string_view key, SaveKind kind) {
    Log::Warning("save file: \"" + std::string(key) + "\" is not a valid " +
                 std::string(SaveKindName(kind)) + " value; the default is used");
}

// The parsed value, or nothing when its text is not JSON (a fault of the caller's record).
std::optional<json> Parse(const SaveValue& value) {
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    json v = json::parse(value.json, nullptr, false);
    if (v.is_discarded())
        return std::nullopt;
    return v;
}

std::optional<std::vector<std::string>> StringList(const json& v) {
    if (!v.is_array())
        return std::nullopt;
    std::vector<std::string> out;
    out.reserve(v.size());
    for (const json& e : v) {
        // One element that is not a string refuses the whole list, so a caller never gets a
        // shortened one.
        if (!e.is_string())
            return std::nullopt;
        out.push_back(e.get<std::string>());
    }
    return out;
}

}  // namespace

bool SaveCache::HasKey(std::string_view key) const {
    return _values.Contains(std::string(key));
}

bool SaveCache::Delete(std::string_view key) {
    return _values.Erase(std::string(key));
}

void SaveCache::Clear() {
    _values = {};
}

std::optional<SaveKind> SaveCache::KindOf(std::string_view key) const {
    const SaveValue* v = _values.Find(std::string(key));
    if (v == nullptr)
        return std::nullopt;
    return v->kind;
}

// Stores the value as given, without checking that the text fits the kind; that is left to the
// getters, so a mismatch shows only when the key is read.
void SaveCache::SetRaw(std::string_view key, SaveValue value) {
    _values.Set(std::string(key), std::move(value));
}

void SaveCache::SetBool(std::string_view key, bool value) {
    SetRaw(key, {SaveKind::Bool, value ? "true" : "false"});
}

void SaveCache::SetInt(std::string_view key, int32_t value) {
    SetRaw(key, {SaveKind::Int, std::to_string(value)});
}

void SaveCache::SetText(std::string_view key, std::string_view value) {
    SetRaw(key, {SaveKind::Text, JsonString(value)});
}

// Ticks outside the range are stored as its nearest end, because DateTimeText clamps them.
void SaveCache::SetDateTime(std::string_view key, int64_t ticks) {
    SetRaw(key, {SaveKind::DateTime, JsonString(DateTimeText(ticks))});
}

void SaveCache::SetBytes(std::string_view key, std::span<const uint8_t> value) {
    // The Base64 alphabet has no character that JSON must escape, so plain quotes are enough here.
    SetRaw(key, {SaveKind::Bytes, "\"" + Base64::Encode(value) + "\""});
}

void SaveCache::SetTextList(std::string_view key, const std::vector<std::string>& value) {
    std::string text = "[";
    for (size_t i = 0; i < value.size(); ++i) {
        if (i > 0)
            text += ',';
        text += JsonString(value[i]);
    }
    text += ']';
    SetRaw(key, {SaveKind::TextList, std::move(text)});
}

// The text is taken as it is, so the caller must pass one complete JSON object.
void SaveCache::SetRecord(std::string_view key, std::string objectJson) {
    SetRaw(key, {SaveKind::Record, std::move(objectJson)});
}

// The elements are joined unparsed, so a single malformed one makes GetRecordList refuse the whole
// list. An empty vector is stored as "[]" and reads back as an empty list, unlike a missing key.
void SaveCache::SetRecordList(std::string_view key, const std::vector<std::string>& objectJsons) {
    std::string text = "[";
    for (size_t i = 0; i < objectJsons.size(); ++i) {
        if (i > 0)
            text += ',';
        text += objectJsons[i];
    }
    text += ']';
    SetRaw(key, {SaveKind::RecordList, std::move(text)});
}

// Gives null both for a missing key and for another kind, but logs only the latter. Kinds are not
// converted: an Int is not readable as Text.
const SaveValue* SaveCache::Typed(std::string_view key, SaveKind kind) const {
    const SaveValue* v = _values.Find(std::string(key));
    if (v == nullptr)
        return nullptr;
    if (v->kind != kind) {
        WrongKind(key, v->kind, kind);
        return nullptr;
    }
    return v;
}

bool SaveCache::GetBool(std::string_view key, bool fallback) const {
    const SaveValue* v = Typed(key, SaveKind::Bool);
    if (v == nullptr)
        return fallback;
    // Compares with the exact texts SetBool writes, so no parse is needed; even surrounding spaces
    // make the value invalid.
    if (v->json == "true")
        return true;
    if (v->json == "false")
        return false;
    BadValue(key, SaveKind::Bool);
    return fallback;
}

int32_t SaveCache::GetInt(std::string_view key, int32_t fallback) const {
    const SaveValue* v = Typed(key, SaveKind::Int);
    if (v == nullptr)
        return fallback;
    std::optional<json> j = Parse(*v);
    // A number written with a fraction or exponent, such as 5.0, is not an integer here and gives
    // the fallback.
    if (j && j->is_number_integer()) {
        // Unsigned numbers above the int64 range read as their modulo; compare in both forms.
        const bool fitsUnsigned =
            !j->is_number_unsigned() ||
            j->get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()};
        // 18446744073709551615 would become -1 in this conversion and pass the range test below;
        // fitsUnsigned is what refuses it.
        const int64_t wide = j->get<int64_t>();
        if (fitsUnsigned && wide >= std::numeric_limits<int32_t>::min() &&
            wide <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(wide);
    }
    BadValue(key, SaveKind::Int);
    return fallback;
}

std::string SaveCache::GetText(std::string_view key, std::string_view fallback) const {
    const SaveValue* v = Typed(key, SaveKind::Text);
    if (v == nullptr)
        return std::string(fallback);
    std::optional<json> j = Parse(*v);
    if (j && j->is_string())
        return j->get<std::string>();
    BadValue(key, SaveKind::Text);
    return std::string(fallback);
}

int64_t SaveCache::GetDateTime(std::string_view key, int64_t fallback) const {
    const SaveValue* v = Typed(key, SaveKind::DateTime);
    if (v == nullptr)
        return fallback;
    std::optional<json> j = Parse(*v);
    if (j && j->is_string()) {
        if (std::optional<int64_t> ticks = ParseDateTimeText(j->get<std::string>()))
            return *ticks;
    }
    BadValue(key, SaveKind::DateTime);
    return fallback;
}

std::vector<uint8_t> SaveCache::GetBytes(std::string_view key,
                                         std::vector<uint8_t> fallback) const {
    const SaveValue* v = Typed(key, SaveKind::Bytes);
    if (v == nullptr)
        return fallback;
    std::optional<json> j = Parse(*v);
    if (j && j->is_string()) {
        // An empty text decodes to an empty vector, which is returned as a real value and not
        // replaced by the fallback.
        if (auto bytes = Base64::Decode(j->get<std::string>()))
            return std::move(*bytes);
    }
    BadValue(key, SaveKind::Bytes);
    return fallback;
}

std::optional<std::vector<std::string>> SaveCache::GetTextList(std::string_view key) const {
    const SaveValue* v = Typed(key, SaveKind::TextList);
    if (v == nullptr)
        return std::nullopt;
    std::optional<json> j = Parse(*v);
    if (j) {
        if (auto list = StringList(*j))
            return list;
    }
    BadValue(key, SaveKind::TextList);
    return std::nullopt;
}

std::optional<std::string> SaveCache::GetRecord(std::string_view key) const {
    const SaveValue* v = Typed(key, SaveKind::Record);
    if (v == nullptr)
        return std::nullopt;
    // Looks only at the first character and returns the stored text unchanged, so a caller that
    // needs the members parses it and handles a failure itself.
    if (!v->json.empty() && v->json.front() == '{')
        return v->json;
    BadValue(key, SaveKind::Record);
    return std::nullopt;
}

std::optional<std::vector<std::string>> SaveCache::GetRecordList(std::string_view key) const {
    const SaveValue* v = Typed(key, SaveKind::RecordList);
    if (v == nullptr)
        return std::nullopt;
    std::optional<json> j = Parse(*v);
    if (j && j->is_array()) {
        std::vector<std::string> out;
        bool ok = true;
        for (const json& e : *j) {
            ok = ok && e.is_object();
            // Each object is written out anew, so spacing and member order can differ from the
            // stored text. Once one element is no object, the rest are skipped and the list is
            // refused.
            if (ok)
                out.push_back(e.dump());
        }
        if (ok)
            return out;
    }
    BadValue(key, SaveKind::RecordList);
    return std::nullopt;
}

std::string SaveCache::DateTimeText(int64_t ticks) {
    // Clamping keeps the year within 1 to 9999, so the text has the 27 characters that
    // ParseDateTimeText requires.
    if (ticks < 0)
        ticks = 0;
    if (ticks > kMaxTicks)
        ticks = kMaxTicks;
    const int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    int64_t y = 0;
    unsigned m = 0;
    unsigned d = 0;
    // Tick 864015000000 is day 1 with 15000000 ticks left, giving 0001-01-02T00:00:01.5000000.
    CivilFromDays(days - kDaysTo1970, y, m, d);
    // The fraction must be taken before rest is reduced to whole seconds.
    const int64_t fraction = rest % kTicksPerSecond;
    rest /= kTicksPerSecond;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%07lld",
                  static_cast<long long>(y), m, d, static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60),
                  static_cast<long long>(fraction));
    return buffer;
}

std::optional<int64_t> SaveCache::ParseDateTimeText(std::string_view text) {
    // Exactly "yyyy-MM-ddTHH:mm:ss.fffffff".
    if (text.size() != 27)
        return std::nullopt;
    // Reads a fixed number of digits and refuses signs and spaces. At most seven digits are read,
    // so out cannot overflow.
    auto digits = [&](size_t at, size_t count, int64_t& out) {
        out = 0;
        for (size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int64_t y, mo, d, h, mi, s, f;
    if (!digits(0, 4, y) || text[4] != '-' || !digits(5, 2, mo) || text[7] != '-' ||
        !digits(8, 2, d) || text[10] != 'T' || !digits(11, 2, h) || text[13] != ':' ||
        !digits(14, 2, mi) || text[16] != ':' || !digits(17, 2, s) || text[19] != '.' ||
        !digits(20, 7, f))
        return std::nullopt;
    // Year 0 lies before tick 0 and is refused; four digits already limit the year to 9999. A leap
    // second, 60, is refused too.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    const int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    int64_t yy = 0;
    unsigned mm = 0;
    unsigned dd = 0;
    // Converting back exposes a day its month lacks: 2023-02-29 becomes 1 March and no longer
    // matches. The year needs no comparison, since the month or day already differs.
    CivilFromDays(days, yy, mm, dd);
    if (mm != mo || dd != d)
        return std::nullopt;  // 31 April and the like
    // The seven fraction digits are ticks already, so f is added unscaled. The largest accepted
    // text gives kMaxTicks, well within int64_t.
    return (days + kDaysTo1970) * kTicksPerDay + ((h * 60 + mi) * 60 + s) * kTicksPerSecond + f;
}

std::string SaveCache::JsonString(std::string_view text) {
    // The player-data snapshot is a large text full of quotes: escape in one pass, without a
    // document. Bytes that are not UTF-8 become U+FFFD, as the record writers do.
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + text.size() / 8 + 2);
    out += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        // A run of plain ASCII is copied whole.
        size_t run = i;
        // Stops at what needs a decision: a quote, a backslash, a control character or a byte from
        // 0x80 up. The run may be empty.
        while (run < n && p[run] >= 0x20 && p[run] < 0x80 && p[run] != '"' && p[run] != '\\')
            ++run;
        out.append(text.data() + i, run - i);
        i = run;
        if (i >= n)
            break;
        const unsigned char c = p[i];
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20) {
            switch (c) {
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                default:
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
            }
            ++i;
        } else {
            // A UTF-8 sequence: its length by the lead byte, then its continuation bytes, and
            // no overlong form, surrogate or value past U+10FFFF.
            size_t length = c >= 0xF0 && c <= 0xF4  ? 4
                            : c >= 0xE0             ? 3
                            : c >= 0xC2 && c < 0xE0 ? 2
                                                    : 0;
            // The length test comes first, so a sequence cut off by the end of the text is never
            // read past it.
            bool valid = length != 0 && i + length <= n;
            for (size_t k = 1; valid && k < length; ++k)
                valid = (p[i + k] & 0xC0) == 0x80;
            if (valid && length == 3) {
                // E0 followed by a byte below A0 would be an overlong form, and ED followed by A0
                // or more a surrogate, such as ED A0 80 for U+D800.
                valid = !(c == 0xE0 && p[i + 1] < 0xA0) && !(c == 0xED && p[i + 1] >= 0xA0);
            } else if (valid && length == 4) {
                // F0 followed by a byte below 90 would be overlong; F4 90 80 80 would be U+110000.
                valid = !(c == 0xF0 && p[i + 1] < 0x90) && !(c == 0xF4 && p[i + 1] >= 0x90);
            }
            if (valid) {
                out.append(text.data() + i, length);
                i += length;
            } else {
                out += "\xEF\xBF\xBD";
                // Only one byte is skipped, so the next is judged afresh and valid text after a
                // broken sequence survives: E2 82 followed by "A" gives two replacement characters
                // and then "A".
                ++i;
            }
        }
    }
    out += '"';
    return out;
}

}  // namespace platform
