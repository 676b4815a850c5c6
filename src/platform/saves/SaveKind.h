// The kinds of value a save file holds, with their names in the file ("t").
#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class SaveKind { Bool, Int, Text, DateTime, Bytes, TextList, Record, RecordList };

std::string_view SaveKindName(SaveKind kind);
// Nothing for a name no kind has.
std::optional<SaveKind> ParseSaveKind(std::string_view name);

}  // namespace platform
