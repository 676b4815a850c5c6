/*
 * Joins a cache into the text of a save file and takes such text apart again. Write pastes in each
 * value's stored JSON without parsing it. Read works in stages: limits on the raw text, then the
 * parse, then the header fields, then the entries one by one. The first failure ends it with a
 * reason, and only a read that passes every stage is marked ok.
 */
#include "platform/saves/SaveFile.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Ordered, so the cache keeps the file's order of keys.
using json = nlohmann::ordered_json;

SaveFileRead Unreadable(std::string reason) {
    SaveFileRead read;
    read.reason = std::move(reason);
    return read;
}

}  // namespace

std::string SaveFile::Write(const SaveCache& values, int64_t save, std::string_view savedAtUtc) {
    // A rough estimate that spares reallocations: 96 for the envelope, 24 per entry for its
    // punctuation and kind. Keys that grow by escaping can exceed it, and the string then grows as
    // usual.
    size_t size = 96;
    for (const auto& [key, value] : values.Values())
        size += key.size() + value.json.size() + 24;
    std::string out;
    out.reserve(size);
    out += "{\"format\":";
    out += std::to_string(kFormat);
    out += ",\"save\":";
    out += std::to_string(save);
    out += ",\"savedAtUtc\":";
    out += SaveCache::JsonString(savedAtUtc);
    out += ",\"values\":{";
    bool first = true;
    for (const auto& [key, value] : values.Values()) {
        if (!first)
            out += ',';
        first = false;
        out += SaveCache::JsonString(key);
        out += ":{\"t\":\"";
        out += SaveKindName(value.kind);
        out += "\",\"v\":";
        // Pasted unchecked, so it must already be valid JSON: one broken record text can make the
        // whole file unreadable.
        out += value.json;
        out += '}';
    }
    out += "}}";
    return out;
}

// Counts brackets without checking that they match. In [{"a":"]"}] the depth goes to 1, then 2,
// and the bracket inside the string is passed over, so the result is 2.
int SaveFile::NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest)
                deepest = depth;
            // With a limit of 64, the 65th open level ends the scan and 65 is returned.
            if (deepest > limit)
                return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

SaveFileRead SaveFile::Read(std::string_view bytes) {
    if (bytes.size() > kMaxBytes)
        return Unreadable("it is larger than 32 MiB");
    // Must come before the parse, so that no deep tree is built and then walked by dump, which
    // recurses level by level.
    if (NestingDepth(bytes, kMaxDepth) > kMaxDepth)
        return Unreadable("it is nested deeper than " + std::to_string(kMaxDepth));
    json root = json::parse(bytes, nullptr, false);
    if (root.is_discarded())
        return Unreadable("it is not JSON text");
    if (!root.is_object())
        return Unreadable("it is not a JSON object");
    auto format = root.find("format");
    // The type test comes before get, which throws on a string; it also turns away 1.0.
    if (format == root.end() || !format->is_number_integer() || format->get<int64_t>() < 1)
        return Unreadable("it has no format number");
    if (format->get<int64_t>() > kFormat)
        return Unreadable("its format " + std::to_string(format->get<int64_t>()) +
                          " is newer than this game's " + std::to_string(kFormat));
    auto save = root.find("save");
    if (save == root.end() || !save->is_number_integer() || save->get<int64_t>() < 0)
        return Unreadable("it has no save number");
    auto savedAt = root.find("savedAtUtc");
    if (savedAt == root.end() || !savedAt->is_string())
        return Unreadable("it has no save time");
    auto values = root.find("values");
    if (values == root.end() || !values->is_object())
        return Unreadable("it has no values");

    // Filled entry by entry. A bad entry returns a fresh result from Unreadable, so the values
    // gathered so far are dropped with this one.
    SaveFileRead read;
    read.contents.save = save->get<int64_t>();
    read.contents.savedAtUtc = savedAt->get<std::string>();
    for (auto it = values->begin(); it != values->end(); ++it) {
        const json& entry = it.value();
        if (!entry.is_object())
            return Unreadable("the value \"" + it.key() + "\" is not a record");
        auto t = entry.find("t");
        auto v = entry.find("v");
        std::optional<SaveKind> kind;
        if (t != entry.end() && t->is_string())
            kind = ParseSaveKind(t->get<std::string>());
        if (!kind)
            return Unreadable("the value \"" + it.key() + "\" has no known kind");
        if (v == entry.end())
            return Unreadable("the value \"" + it.key() + "\" is missing");
        // The value's type is not compared with its kind here: {"t":"int","v":"x"} is stored as
        // "x" in quotes, under Int.
        read.contents.values.SetRaw(it.key(), {*kind, v->dump()});
    }
    read.ok = true;
    return read;
}

}  // namespace platform
