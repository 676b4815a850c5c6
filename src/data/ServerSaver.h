// The keyed access of the game to the save file: typed values by key and keyed lists. All reads
// and writes go to the settings handed over by the save system at the end of a successful load
// (SetSaveSettings, the file's cache in memory). Before that, and after the save is deleted,
// there is no target: writes are refused with a warning and reads give the default.
//
// Value types: bool, int32_t, std::string, DateTime, bytes (std::vector<uint8_t>), a list of
// text, a player record (a type with a Fields list, RecordJson.h), a list of records, and
// std::optional of a record (none as the default). A record that fails to read gives the
// default with a warning.
//
// Keyed lists: the list of keys under listKey, each value under listKey followed directly by
// its key ("Gene" + "g1" = "Geneg1").
#pragma once

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/DateTime.h"
#include "data/RecordJson.h"
#include "platform/base/Log.h"
#include "platform/saves/SaveCache.h"

namespace Server {

class ServerSaver {
public:
    static ServerSaver& GetInst();

    // Null: no target.
    void SetSaveSettings(platform::SaveCache* settings) { mSaveSttings = settings; }
    platform::SaveCache* SaveSettings() const { return mSaveSttings; }

    template <typename T>
    void Save(std::string_view key, const T& value) {
        platform::SaveCache* cache = Target(key);
        if (cache != nullptr)
            Write(*cache, key, value);
    }

    template <typename T>
    T Load(std::string_view key, T fallback) const {
        if (mSaveSttings == nullptr || !mSaveSttings->HasKey(key))
            return fallback;
        return Read<T>(*mSaveSttings, key, std::move(fallback));
    }

    template <typename T>
    void SaveInList(std::string_view listKey, std::string_view key, const T& value) {
        if (listKey.empty() || key.empty()) {
            platform::Log::Error("SaveInList Key must not null or empty!");
            return;
        }
        platform::SaveCache* cache = Target(listKey);
        if (cache == nullptr)
            return;
        std::vector<std::string> keys =
            cache->GetTextList(listKey).value_or(std::vector<std::string>{});
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            keys.emplace_back(key);
            cache->SetTextList(listKey, keys);
        }
        Write(*cache, std::string(listKey) + std::string(key), value);
    }

    template <typename T>
    T LoadInList(std::string_view listKey, std::string_view key, T fallback) const {
        std::optional<std::vector<std::string>> keys = LoadListKeys(listKey);
        if (!keys || std::find(keys->begin(), keys->end(), key) == keys->end())
            return fallback;
        return Load<T>(std::string(listKey) + std::string(key), std::move(fallback));
    }

    // Every value of the list in key order; a key whose value is missing is left out with a
    // warning.
    template <typename T>
    std::optional<std::vector<T>> LoadList(std::string_view listKey) const {
        std::optional<std::vector<std::string>> keys = LoadListKeys(listKey);
        if (!keys)
            return std::nullopt;
        std::vector<T> values;
        values.reserve(keys->size());
        for (const std::string& key : *keys) {
            const std::string full = std::string(listKey) + key;
            if (!mSaveSttings->HasKey(full)) {
                platform::Log::Warning("save file: the list \"" + std::string(listKey) +
                                       "\" names \"" + key + "\", which has no value");
                continue;
            }
            values.push_back(Read<T>(*mSaveSttings, full, T{}));
        }
        return values;
    }
    template <typename T>
    std::optional<std::vector<T>> LoadListArray(std::string_view listKey) const {
        return LoadList<T>(listKey);
    }

    std::optional<std::vector<std::string>> LoadListKeys(std::string_view listKey) const;

    static void ResetForTests();

private:
    template <typename T>
    struct IsVector : std::false_type {};
    template <typename T>
    struct IsVector<std::vector<T>> : std::true_type {
        using Element = T;
    };
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename T>
    struct IsOptional<std::optional<T>> : std::true_type {
        using Element = T;
    };

    platform::SaveCache* Target(std::string_view key) const;

    template <typename R>
    static std::string RecordText(const R& record) {
        return RecordJson::Text(RecordJson::ToJson(record));
    }

    template <typename T>
    static void Write(platform::SaveCache& cache, std::string_view key, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            cache.SetBool(key, value);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            cache.SetInt(key, value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            cache.SetText(key, value);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            cache.SetDateTime(key, value.Ticks());
        } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
            cache.SetBytes(key, value);
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            cache.SetTextList(key, value);
        } else if constexpr (IsOptional<T>::value) {
            if (value)
                Write(cache, key, *value);
            else
                cache.Delete(key);
        } else if constexpr (IsVector<T>::value) {
            std::vector<std::string> texts;
            texts.reserve(value.size());
            for (const auto& record : value)
                texts.push_back(RecordText(record));
            cache.SetRecordList(key, texts);
        } else {
            cache.SetRecord(key, RecordText(value));
        }
    }

    template <typename R>
    static std::optional<R> ReadRecord(std::string_view key, const std::string& text) {
        nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_discarded()) {
            try {
                R record{};
                RecordJson::FromJson(json, record);
                return record;
            } catch (const RecordJsonError& e) {
                platform::Log::Warning("save file: \"" + std::string(key) + "\": " + e.what() +
                                       "; the default is used");
                return std::nullopt;
            }
        }
        platform::Log::Warning("save file: \"" + std::string(key) + "\" is not a record");
        return std::nullopt;
    }

    template <typename T>
    static T Read(const platform::SaveCache& cache, std::string_view key, T fallback) {
        if constexpr (std::is_same_v<T, bool>) {
            return cache.GetBool(key, fallback);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return cache.GetInt(key, fallback);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return cache.GetText(key, fallback);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return DateTime(cache.GetDateTime(key, fallback.Ticks()), DateTimeKind::Local);
        } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
            return cache.GetBytes(key, std::move(fallback));
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            return cache.GetTextList(key).value_or(std::move(fallback));
        } else if constexpr (IsOptional<T>::value) {
            using R = typename IsOptional<T>::Element;
            std::optional<std::string> text = cache.GetRecord(key);
            if (!text)
                return fallback;
            std::optional<R> record = ReadRecord<R>(key, *text);
            return record ? T(std::move(*record)) : fallback;
        } else if constexpr (IsVector<T>::value) {
            using R = typename IsVector<T>::Element;
            std::optional<std::vector<std::string>> texts = cache.GetRecordList(key);
            if (!texts)
                return fallback;
            T out;
            for (const std::string& text : *texts) {
                std::optional<R> record = ReadRecord<R>(key, text);
                if (record)
                    out.push_back(std::move(*record));
            }
            return out;
        } else {
            std::optional<std::string> text = cache.GetRecord(key);
            if (!text)
                return fallback;
            std::optional<T> record = ReadRecord<T>(key, *text);
            return record ? std::move(*record) : std::move(fallback);
        }
    }

    platform::SaveCache* mSaveSttings = nullptr;
};

}  // namespace Server
