// The save file in memory: typed values by key, in the order keys were first stored. Storing
// again under a key replaces the value in its place (and its kind); Delete removes it.
//
// Reads never fail: an absent key gives the caller's default, and so does a key of another kind
// or a value that does not fit the kind (an int beyond 32 bits, bytes that are not Base64),
// with a warning naming the key. Records are JSON objects, handed in and out as their compact
// text; the cache keeps every value as the JSON text of the file's "v", so storing the file
// joins texts and never rebuilds a document.
//
// Date-times are clock ticks (100 ns since 0001-01-01), written as "yyyy-MM-ddTHH:mm:ss.fffffff"
// without a zone. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/OrderedMap.h"
#include "platform/saves/SaveKind.h"

namespace platform {

struct SaveValue {
    SaveKind kind = SaveKind::Text;
    std::string json;  // the value as JSON text
};

class SaveCache {
public:
    bool HasKey(std::string_view key) const;
    bool Delete(std::string_view key);
    void Clear();
    size_t Size() const { return _values.Size(); }
    std::optional<SaveKind> KindOf(std::string_view key) const;

    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, int32_t value);
    void SetText(std::string_view key, std::string_view value);
    void SetDateTime(std::string_view key, int64_t ticks);
    void SetBytes(std::string_view key, std::span<const uint8_t> value);
    void SetTextList(std::string_view key, const std::vector<std::string>& value);
    // objectJson must be the text of one JSON object (the caller's own writer made it).
    void SetRecord(std::string_view key, std::string objectJson);
    void SetRecordList(std::string_view key, const std::vector<std::string>& objectJsons);

    bool GetBool(std::string_view key, bool fallback) const;
    int32_t GetInt(std::string_view key, int32_t fallback) const;
    std::string GetText(std::string_view key, std::string_view fallback) const;
    int64_t GetDateTime(std::string_view key, int64_t fallback) const;
    std::vector<uint8_t> GetBytes(std::string_view key, std::vector<uint8_t> fallback = {}) const;
    std::optional<std::vector<std::string>> GetTextList(std::string_view key) const;
    std::optional<std::string> GetRecord(std::string_view key) const;
    std::optional<std::vector<std::string>> GetRecordList(std::string_view key) const;

    // The stored form, for the container.
    void SetRaw(std::string_view key, SaveValue value);
    const OrderedMap<std::string, SaveValue>& Values() const { return _values; }

    static std::string DateTimeText(int64_t ticks);
    static std::optional<int64_t> ParseDateTimeText(std::string_view text);
    // The JSON text of a string; bytes that are not UTF-8 are replaced.
    static std::string JsonString(std::string_view text);

private:
    const SaveValue* Typed(std::string_view key, SaveKind kind) const;

    OrderedMap<std::string, SaveValue> _values;
};

}  // namespace platform
