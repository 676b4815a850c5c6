// One read-only configuration table: the rows of one JSON array, in document order, and a map
// from each row's key to the row.
//
// A table is described by its traits (see TableTypes.h): the row record, the key type (a 32-bit
// integer or a text), the key field, the table's class name and the row reader.
//
// Contract:
// - Built once from the root of the parsed file, which must be a JSON array: every element is
//   read with the row reader, appended to DataList and filed under its key. The table owns its
//   rows; DataList and DataMap hold the same rows, and nothing changes them afterwards. Callers
//   get the table's own containers and rows, never copies.
// - A row the reader refuses fails the build with its ConfigFormatError, which gains
//   "row N (id X)" in front (N counts from 1 in document order; the id as the file writes it,
//   when the row has one, bounded as JsonValueText writes it). A key already filed fails the build with DuplicateKeyError at the
//   second row. Nothing of a failed table survives.
// - Text keys compare exactly (case included). GetOrDefault gives null for a missing key and
//   logs nothing; Get and the indexer raise KeyNotFoundError. A look-up is one hash look-up and
//   allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/ConfigFormatError.h"
#include "config/DuplicateKeyError.h"
#include "config/JsonNode.h"
#include "config/KeyNotFoundError.h"
#include "platform/base/JsonValueText.h"

namespace QuarnConfig {

// Hashes text keys and text views alike, so a look-up by view needs no string.
struct TableKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
        return std::hash<std::string_view>{}(key);
    }
    std::size_t operator()(std::int32_t key) const { return std::hash<std::int32_t>{}(key); }
};

// How messages write a key: texts in quotes, numbers as they are.
inline std::string TableKeyText(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}
inline std::string TableKeyText(std::int32_t key) {
    return std::to_string(key);
}

template <typename Traits>
class Table {
public:
    using TraitsType = Traits;
    using Row = typename Traits::Row;
    using Key = typename Traits::Key;
    // What a look-up takes: a view for text keys, the number for integer keys.
    using KeyArg = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;
    using Map = std::unordered_map<Key, const Row*, TableKeyHash, std::equal_to<>>;

    static constexpr std::string_view Name = Traits::Name;

    explicit Table(const JsonNode& root) {
        if (!root.is_array()) {
            throw ConfigFormatError(
                "", "a table is a JSON array of rows, found " + std::string(root.type_name()));
        }
        _rows.reserve(root.size());
        _dataList.reserve(root.size());
        _dataMap.reserve(root.size());
        std::size_t number = 0;
        for (const JsonNode& element : root) {
            ++number;
            std::unique_ptr<Row> row;
            try {
                row = Traits::Read(element);
            } catch (ConfigFormatError& error) {
                error.AddContext(RowContext(number, element));
                throw;
            }
            const Row* added = row.get();
            _rows.push_back(std::move(row));
            _dataList.push_back(added);
            auto [it, inserted] = _dataMap.emplace(Traits::KeyOf(*added), added);
            if (!inserted) {
                throw DuplicateKeyError(
                    RowContext(number, element) + ": duplicate key " +
                    TableKeyText(Traits::KeyOf(*added)) + " in " + std::string(Traits::KeyField) +
                    " (already the key of row " + std::to_string(FirstRowOf(it->second)) + ")");
            }
        }
    }

    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::vector<const Row*>& DataList() const { return _dataList; }
    const Map& DataMap() const { return _dataMap; }

    const Row* GetOrDefault(KeyArg key) const {
        auto it = _dataMap.find(key);
        return it == _dataMap.end() ? nullptr : it->second;
    }

    const Row& Get(KeyArg key) const {
        const Row* row = GetOrDefault(key);
        if (row == nullptr) {
            throw KeyNotFoundError(std::string(Traits::Name) + " has no row with " +
                                   std::string(Traits::KeyField) + " " + TableKeyText(key));
        }
        return *row;
    }

    const Row& operator[](KeyArg key) const { return Get(key); }

private:
    // "row 3 (id "s1")": the row's position and, when the element has one, its key as written.
    static std::string RowContext(std::size_t number, const JsonNode& element) {
        std::string context = "row " + std::to_string(number);
        if (element.is_object()) {
            auto it = element.find(Traits::KeyField);
            if (it != element.end()) {
                context += " (" + std::string(Traits::KeyField) + " " + platform::JsonValueText::Of(*it) + ")";
            }
        }
        return context;
    }

    std::size_t FirstRowOf(const Row* row) const {
        for (std::size_t i = 0; i < _dataList.size(); ++i) {
            if (_dataList[i] == row)
                return i + 1;
        }
        return 0;
    }

    std::vector<std::unique_ptr<Row>> _rows;
    std::vector<const Row*> _dataList;
    Map _dataMap;
};

}  // namespace QuarnConfig
