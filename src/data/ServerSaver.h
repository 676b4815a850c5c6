// The keyed access of the game to the save file: keyed lists of player records. A keyed list is
// the list of its keys under listKey, each value under listKey followed directly by its key
// ("Gene" + "g1" = "Geneg1"). Writing an existing key again replaces its value and leaves the
// key list as it was; an empty listKey or key is refused with the error "SaveInList Key must
// not null or empty!".
//
// This form keeps the values in memory only, as the JSON of the records (RecordJson.h), so a
// value read back is a copy, never the record that was written. Value types: a player record,
// and std::optional of one (none as the default; saving none removes the value).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/RecordJson.h"

namespace Server {

class ServerSaver {
public:
    static ServerSaver& GetInst();

    template <typename T>
    void SaveInList(std::string_view listKey, std::string_view key, const T& value) {
        if (!AddListKey(listKey, key))
            return;
        const std::string full = std::string(listKey) + std::string(key);
        if constexpr (IsOptional<T>::value) {
            if (value)
                Write(full, RecordJson::ToJson(*value));
            else
                Remove(full);
        } else {
            Write(full, RecordJson::ToJson(value));
        }
    }

    template <typename T>
    T LoadInList(std::string_view listKey, std::string_view key, T fallback) const {
        std::optional<std::vector<std::string>> keys = LoadListKeys(listKey);
        if (!keys || !Contains(*keys, key))
            return fallback;
        const nlohmann::ordered_json* json = Read(std::string(listKey) + std::string(key));
        if (json == nullptr)
            return fallback;
        if constexpr (IsOptional<T>::value) {
            typename T::value_type record{};
            RecordJson::FromJson(*json, record);
            return T(std::move(record));
        } else {
            T record{};
            RecordJson::FromJson(*json, record);
            return record;
        }
    }

    // Every value of the list in key order; a key whose value is missing is left out.
    template <typename T>
    std::optional<std::vector<T>> LoadList(std::string_view listKey) const {
        std::optional<std::vector<std::string>> keys = LoadListKeys(listKey);
        if (!keys)
            return std::nullopt;
        std::vector<T> values;
        values.reserve(keys->size());
        for (const std::string& key : *keys) {
            const nlohmann::ordered_json* json = Read(std::string(listKey) + key);
            if (json == nullptr)
                continue;
            T record{};
            RecordJson::FromJson(*json, record);
            values.push_back(std::move(record));
        }
        return values;
    }
    template <typename T>
    std::optional<std::vector<T>> LoadListArray(std::string_view listKey) const {
        return LoadList<T>(listKey);
    }

    // None when listKey is empty or was never written.
    std::optional<std::vector<std::string>> LoadListKeys(std::string_view listKey) const;

    static void ResetForTests();

private:
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    static bool Contains(const std::vector<std::string>& keys, std::string_view key);
    // False (after the error) for an empty listKey or key.
    bool AddListKey(std::string_view listKey, std::string_view key);
    void Write(const std::string& key, nlohmann::ordered_json value);
    void Remove(const std::string& key);
    const nlohmann::ordered_json* Read(const std::string& key) const;

    nlohmann::ordered_json _values = nlohmann::ordered_json::object();
    nlohmann::ordered_json _lists = nlohmann::ordered_json::object();
};

}  // namespace Server
