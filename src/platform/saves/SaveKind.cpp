/*
 * Maps kinds to their names in save files and back by scanning one shared table, so both
 * directions use the same spelling.
 */
#include "platform/saves/SaveKind.h"

#include <array>
#include <utility>

namespace platform {
namespace {

// Renaming a row makes files that hold the old name unreadable, since SaveFile::Read refuses
// unknown kinds.
constexpr std::array<std::pair<SaveKind, std::string_view>, 8> kNames{{
    {SaveKind::Bool, "bool"},
    {SaveKind::Int, "int"},
    {SaveKind::Text, "text"},
    {SaveKind::DateTime, "datetime"},
    {SaveKind::Bytes, "bytes"},
    {SaveKind::TextList, "textlist"},
    {SaveKind::Record, "record"},
    {SaveKind::RecordList, "recordlist"},
}};

}  // namespace

std::string_view SaveKindName(SaveKind kind) {
    for (const auto& [k, name] : kNames)
        if (k == kind)
            return name;
    // Not a name ParseSaveKind accepts.
    return "?";
}

std::optional<SaveKind> ParseSaveKind(std::string_view name) {
    for (const auto& [k, n] : kNames)
        if (n == name)
            return k;
    return std::nullopt;
}

}  // namespace platform
