// The process-wide holder of the configuration table set (QuarnConfig::Tables).
//
// Contract:
// - GetInst() creates the one manager on its first call, stores it, and only then builds the
//   tables (InitTables); a failure of that build leaves GetInst by its error, and every later
//   call returns the same manager without building again.
// - InitTables() builds at most once per process: the flag is set before the build starts, so a
//   build that failed is never retried.
// - The tables are read from the game's own asset root only, by the path
//   "TextAsset/JsonConfig/" + file name; the update cache of the asset packages plays no part.
// - HasTables() tells whether a set exists. GetTables() gives it; without one it raises
//   TablesUnavailableError, naming the build's failure when there was one, so no reader ever
//   dereferences an absent set.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "config/JsonNode.h"
#include "config/Tables.h"

class QuarnConfigManager {
public:
    static QuarnConfigManager& GetInst();

    void InitTables();
    bool HasTables() const { return mTabls != nullptr; }
    const QuarnConfig::Tables& GetTables() const;

    // The shipped loader: the text resource "TextAsset/JsonConfig/" + fileName, parsed whole.
    // Raises ConfigResourceError for a missing resource or a text that is not JSON.
    static QuarnConfig::JsonNode LoadShippedTable(const std::string& fileName);

    // Tests: forget the manager, and build later managers with this loader (none: the shipped
    // one).
    static void ResetForTests();
    static void SetLoaderForTests(QuarnConfig::Tables::Loader loader);

private:
    QuarnConfigManager() = default;

    static std::unique_ptr<QuarnConfigManager> mInst;
    std::unique_ptr<QuarnConfig::Tables> mTabls;
    bool mIsInit = false;
    // Why the build failed; empty while none failed.
    std::string _buildError;
};
