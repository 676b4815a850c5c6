/*
 * Gathers the issues of nine checks into one list and prints them after the last check has run, so
 * a broken rule in one never hides those of another. The asset root is settled before the first
 * check, and the component types are registered before the asset files are checked. The list alone
 * decides the summary line and the exit code.
 */
#include "app/ContentCheckCommand.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/AssetFileCheck.h"
#include "app/BlessIconCheck.h"
#include "app/CardIconCheck.h"
#include "app/Game.h"
#include "app/InventoryStartUp.h"
#include "app/ShopPriceCheck.h"
#include "app/TutorialStageCheck.h"
#include "battle/BehaviourAssetCheck.h"
#include "config/ContentCheck.h"
#include "platform/base/Paths.h"
#include "run/ItemDatabaseCheck.h"
#include "run/StatsContentCheck.h"

int RunContentCheck(const CommandLine& options, std::FILE* out) {
    if (options.assets)
        platform::Paths::SetAssetRoot(*options.assets);
    const std::filesystem::path root = platform::Paths::AssetRoot();
    std::error_code ec;
    // With the error code passed in, a missing or unreadable path gives false instead of throwing,
    // and the run ends here before any check.
    if (!std::filesystem::is_directory(root, ec)) {
        std::fprintf(out, "content check: the asset root %s is not a folder\n",
                     root.string().c_str());
        return 1;
    }
    // Later checks append to this list, so the printed order is the order of the calls.
    std::vector<ContentIssue> issues = ContentCheck::Run();
    for (ContentIssue& issue : BehaviourAssetCheck::Run())
        issues.push_back(std::move(issue));
    for (ContentIssue& issue : ItemDatabaseCheck::Run(kItemDatabasePath))
        issues.push_back(std::move(issue));
    for (ContentIssue& issue : StatsContentCheck::Run())
        issues.push_back(std::move(issue));
    // Templates name their component types, which must be known as the game knows them.
    RegisterGameTypes();
    for (ContentIssue& issue : AssetFileCheck::Run())
        issues.push_back(std::move(issue));
    for (ContentIssue& issue : CardIconCheck::Run())
        issues.push_back(std::move(issue));
    for (ContentIssue& issue : TutorialStageCheck::Run())
        issues.push_back(std::move(issue));
    for (ContentIssue& issue : ShopPriceCheck::Run())
        issues.push_back(std::move(issue));
    for (ContentIssue& issue : BlessIconCheck::Run())
        issues.push_back(std::move(issue));
    for (const ContentIssue& issue : issues)
        std::fprintf(out, "%s\n", issue.Text().c_str());
    if (issues.empty()) {
        std::fprintf(out, "content check: every rule holds (%s)\n", root.string().c_str());
        return 0;
    }
    std::fprintf(out, "content check: %zu broken rule(s) (%s)\n", issues.size(),
                 root.string().c_str());
    // The count stays in the text: 256 issues returned as an exit code would read as 0 on POSIX
    // systems.
    return 1;
}
