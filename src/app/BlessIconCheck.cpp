#include "app/BlessIconCheck.h"

#include <cstddef>
#include <optional>
#include <string>

#include "config/QuarnConfigManager.h"
#include "config/Tables.h"
#include "platform/assets/Resources.h"
#include "platform/base/FileSystem.h"
#include "platform/base/JsonValueText.h"
#include "platform/base/Paths.h"
#include "platform/packages/PackageManifest.h"

namespace {

constexpr const char* kTable = "TbBless";
constexpr const char* kRawImageFolder = "UI/Skill/";

std::string RowOf(size_t index, const std::string& id) {
    return "row " + std::to_string(index + 1) + " (id " + platform::JsonValueText::Quote(id) + ")";
}

}  // namespace

std::vector<ContentIssue> BlessIconCheck::Run() {
    std::vector<ContentIssue> issues;
    if (!QuarnConfigManager::GetInst().HasTables())
        return issues;
    const auto& rows = QuarnConfigManager::GetInst().GetTables().TbBless().DataList();

    std::optional<platform::PackageManifest> manifest;
    const auto text = platform::FileSystem::ReadFile(platform::Paths::AssetRoot() / "GameRes" /
                                                     "PackageManifest.json");
    if (text)
        manifest = platform::PackageManifest::Parse(*text, true, nullptr);

    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string& path = rows[i]->ui_info().icon_path();
        const std::string location =
            path.rfind("UI/", 0) == 0 ? path : std::string(kRawImageFolder) + path;
        const std::string row = RowOf(i, rows[i]->id());
        if (!platform::Resources::IsSafePath(location)) {
            issues.push_back({kTable, row,
                              "the icon " + platform::JsonValueText::Quote(location) +
                                  " is not a plain package location"});
            continue;
        }
        const platform::PackageEntry* entry =
            manifest ? manifest->Find(platform::PackageManifest::KeyOf(location, true)) : nullptr;
        if (entry == nullptr || entry->type != platform::PackageAssetType::Texture) {
            issues.push_back({kTable, row,
                              "the icon " + platform::JsonValueText::Quote(location) +
                                  " is not a texture of the shipped packages"});
        }
    }
    return issues;
}
