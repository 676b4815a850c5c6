/*
 * Turns a cache into sorted, normalized text and hashes it. Dump picks the entries, orders them by
 * key and writes each with its kind and re-serialized value. Of hashes exactly that text, so any
 * change to what Dump writes also changes the digests.
 */
#include "platform/saves/SaveDigest.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/base/Sha256Digest.h"

namespace platform {
namespace {

// Not ordered_json: the plain json keeps object members sorted by name.
using json = nlohmann::json;

std::string CanonicalValue(const std::string& text) {
    // Parses without exceptions; broken text comes back discarded. {"b": 1, "a": 2} leaves as
    // {"a":2,"b":1}.
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded())
        return text;
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string SaveDigest::Dump(const SaveCache& values, int64_t counter,
                             std::initializer_list<std::string_view> leftOut) {
    // Pointers into the cache's own entries, so sorting copies no values; the cache must not
    // change until the dump is built.
    std::vector<const std::pair<std::string, SaveValue>*> entries;
    entries.reserve(values.Size());
    for (const auto& entry : values.Values()) {
        if (entry.second.kind == SaveKind::DateTime)
            continue;
        if (std::find(leftOut.begin(), leftOut.end(), entry.first) != leftOut.end())
            continue;
        entries.push_back(&entry);
    }
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });

    std::string out = "kelvaro save dump 1\nsave " + std::to_string(counter) + "\n";
    for (const auto* entry : entries) {
        // JSON quoting escapes a newline inside a key, so it cannot start a false line.
        out += SaveCache::JsonString(entry->first);
        out += ' ';
        out += SaveKindName(entry->second.kind);
        out += ' ';
        out += CanonicalValue(entry->second.json);
        out += '\n';
    }
    return out;
}

std::string SaveDigest::Of(const SaveCache& values, int64_t counter,
                           std::initializer_list<std::string_view> leftOut) {
    return Sha256Hex(Dump(values, counter, leftOut));
}

}  // namespace platform
