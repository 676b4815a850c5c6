// Reading what a scripted player left: its save log and the save file of its data folder.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/Genealogy.h"
#include "data/StoreTraits.h"
#include "platform/base/FileSystem.h"
#include "platform/saves/SaveFile.h"

namespace SavedRun {

namespace fs = std::filesystem;

struct LogLine {
    std::string kind;  // "load" or "save"
    int64_t counter = -1;
    std::string digest;
};

// The whole lines of a save log; a line the writer has not finished is not one.
inline std::vector<LogLine> ReadLog(const fs::path& file) {
    std::vector<LogLine> lines;
    const std::string text = platform::FileSystem::ReadFile(file).value_or("");
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        std::istringstream in(text.substr(start, end - start));
        LogLine line;
        in >> line.kind >> line.counter >> line.digest;
        lines.push_back(line);
    }
    return lines;
}

inline int64_t CountSaves(const std::vector<LogLine>& lines) {
    return std::count_if(lines.begin(), lines.end(),
                         [](const LogLine& l) { return l.kind == "save"; });
}

// The contents of the save file in a data folder; nothing when there is no readable one.
inline std::optional<platform::SaveFileContents> ReadSave(const fs::path& dataDir) {
    std::optional<std::string> bytes = platform::FileSystem::ReadFile(dataDir / "ss.s3");
    if (!bytes)
        return std::nullopt;
    platform::SaveFileRead read = platform::SaveFile::Read(*bytes);
    if (!read.ok)
        return std::nullopt;
    return std::move(read.contents);
}

// The genealogy records of the save file in a data folder; -1 when there is no readable one.
inline int64_t RecordsInSave(const fs::path& dataDir) {
    const std::optional<platform::SaveFileContents> save = ReadSave(dataDir);
    if (!save)
        return -1;
    const std::string snapshot = save->values.GetText("datamgr", "");
    if (snapshot.empty())
        return 0;
    nlohmann::json types = nlohmann::json::parse(snapshot, nullptr, false);
    if (!types.is_array())
        return -1;
    for (const nlohmann::json& type : types)
        if (type.value("TypeName", "") == Server::StoreTraits<Server::Genealogy>::TypeName)
            return static_cast<int64_t>(type.value("Elements", nlohmann::json::array()).size());
    return 0;
}

// The sum of the gene levels (both tiers) in the save file of a data folder; -1 without a
// readable one.
inline int64_t GeneLevelsInSave(const fs::path& dataDir) {
    const std::optional<platform::SaveFileContents> save = ReadSave(dataDir);
    if (!save)
        return -1;
    int64_t levels = 0;
    for (const std::string& id :
         save->values.GetTextList("Gene").value_or(std::vector<std::string>{})) {
        const std::optional<std::string> record = save->values.GetRecord("Gene" + id);
        nlohmann::json gene = nlohmann::json::parse(record.value_or("{}"), nullptr, false);
        if (gene.is_object())
            levels += gene.value("Level", 0) + gene.value("AdvancedLevel", 0);
    }
    return levels;
}

}  // namespace SavedRun
