/*
 * Builds the configuration tables once, on the first GetInst, and hands them out read-only through
 * GetTables. Each table's JSON comes from the loader: a test's own if one is set, else the shipped
 * text files. A failed build is remembered and not tried again until the instance is reset.
 */
#include "config/QuarnConfigManager.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "config/ConfigResourceError.h"
#include "config/ParseJson.h"
#include "config/TablesUnavailableError.h"
#include "platform/assets/Resources.h"

namespace {

constexpr const char* kTablePath = "TextAsset/JsonConfig/";

// A static inside a function exists from its first use, whatever the start-up order of other
// files; while empty, it selects the shipped tables.
QuarnConfig::Tables::Loader& TestLoader() {
    static QuarnConfig::Tables::Loader loader;
    return loader;
}

}  // namespace

std::unique_ptr<QuarnConfigManager> QuarnConfigManager::mInst;

QuarnConfigManager& QuarnConfigManager::GetInst() {
    if (mInst == nullptr) {
        mInst.reset(new QuarnConfigManager());
        // The instance is stored before the build, so when this throws, the next GetInst returns
        // it without building and GetTables reports the failure.
        mInst->InitTables();
    }
    return *mInst;
}

void QuarnConfigManager::InitTables() {
    if (mIsInit)
        return;
    // Set before the build, so a failed one is not repeated.
    mIsInit = true;
    QuarnConfig::Tables::Loader loader =
        TestLoader() ? TestLoader() : QuarnConfig::Tables::Loader(&LoadShippedTable);
    try {
        mTabls = std::make_unique<QuarnConfig::Tables>(loader);
    } catch (const std::exception& e) {
        // Kept for later GetTables calls; the first caller gets the original exception.
        _buildError = e.what();
        throw;
    }
}

const QuarnConfig::Tables& QuarnConfigManager::GetTables() const {
    if (mTabls == nullptr) {
        if (_buildError.empty()) {
            throw QuarnConfig::TablesUnavailableError(
                "the configuration tables are read before they were built");
        }
        throw QuarnConfig::TablesUnavailableError(
            "the configuration tables are not available, their build failed: " + _buildError);
    }
    return *mTabls;
}

QuarnConfig::JsonNode QuarnConfigManager::LoadShippedTable(const std::string& fileName) {
    const std::string path = kTablePath + fileName;
    std::optional<std::string> text = platform::Resources::LoadText(path);
    if (!text)
        throw ConfigResourceError(path + ": the table file is missing");
    try {
        return QuarnConfig::ParseJson(*text);
    } catch (const nlohmann::json::exception& e) {
        // Rethrown with the table's path, which the parser does not know.
        throw ConfigResourceError(path + ": not valid JSON: " + QuarnConfig::ParseErrorText(e));
    }
}

void QuarnConfigManager::ResetForTests() {
    mInst.reset();
    TestLoader() = nullptr;
}

// Takes effect only if set before the GetInst that builds the tables; ResetForTests also clears
// it, so reset first.
void QuarnConfigManager::SetLoaderForTests(QuarnConfig::Tables::Loader loader) {
    TestLoader() = std::move(loader);
}
