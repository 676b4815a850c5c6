/*
 * Turns each row's icon path into a package location and reports the rows whose icon cannot be
 * shown, in row order. The manifest is read once before the loop. Each row then passes two gates,
 * first the form of its path and then its manifest entry and that entry's kind, so it yields at
 * most one issue.
 */
#include "app/IconRowCheck.h"

#include <cstddef>
#include <optional>

#include "platform/assets/Resources.h"
#include "platform/base/FileSystem.h"
#include "platform/base/JsonValueText.h"
#include "platform/base/Paths.h"

std::vector<ContentIssue> CheckIconRows(const std::vector<IconRow>& rows, const IconRowRule& rule) {
    std::optional<platform::PackageManifest> manifest;
    const auto text = platform::FileSystem::ReadFile(platform::Paths::AssetRoot() / "GameRes" /
                                                     "PackageManifest.json");
    if (text)
        manifest = platform::PackageManifest::Parse(*text, true, nullptr);

    std::vector<ContentIssue> issues;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string& path = rows[i].iconPath;
        // rfind from position 0 tests only the start: with folder "Icons/", "a/b" becomes
        // "Icons/a/b", while "UI/a/b" stays as it is.
        const std::string location = path.rfind("UI/", 0) == 0 ? path : rule.folder + path;
        const std::string row = "row " + std::to_string(i + 1) + " (id " +
                                platform::JsonValueText::Quote(rows[i].id) + ")";
        const std::string quoted = platform::JsonValueText::Quote(location);
        if (!platform::Resources::IsSafePath(location)) {
            issues.push_back(
                {rule.table, row, "the icon " + quoted + " is not a plain package location"});
            continue;
        }
        const platform::PackageEntry* entry =
            manifest ? manifest->Find(platform::PackageManifest::KeyOf(location, true)) : nullptr;
        // The null test comes first because shows reads the entry's type.
        if (entry == nullptr || !rule.shows(entry->type)) {
            issues.push_back({rule.table, row,
                              "the icon " + quoted + " is not " + rule.kindText +
                                  " of the shipped packages"});
        }
    }
    return issues;
}
