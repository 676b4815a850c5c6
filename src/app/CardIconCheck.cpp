#include "app/CardIconCheck.h"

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

constexpr const char* kTable = "TbCard";
constexpr const char* kCardIconPrefix = "UI/Card/";

std::string RowOf(size_t index, const std::string& id) {
    return "row " + std::to_string(index + 1) + " (id " + platform::JsonValueText::Quote(id) + ")";
}

}  // namespace

std::vector<ContentIssue> CardIconCheck::Run() {
    std::vector<ContentIssue> issues;
    if (!QuarnConfigManager::GetInst().HasTables())
        return issues;
    const auto& cards = QuarnConfigManager::GetInst().GetTables().TbCard().DataList();

    std::optional<platform::PackageManifest> manifest;
    const auto text = platform::FileSystem::ReadFile(platform::Paths::AssetRoot() / "GameRes" /
                                                     "PackageManifest.json");
    if (text)
        manifest = platform::PackageManifest::Parse(*text, true, nullptr);

    for (size_t i = 0; i < cards.size(); ++i) {
        const std::string& path = cards[i]->ui_info().icon_path();
        const std::string location =
            path.rfind("UI/", 0) == 0 ? path : std::string(kCardIconPrefix) + path;
        const std::string row = RowOf(i, cards[i]->id());
        if (!platform::Resources::IsSafePath(location)) {
            issues.push_back({kTable, row,
                              "the icon " + platform::JsonValueText::Quote(location) +
                                  " is not a plain package location"});
            continue;
        }
        const platform::PackageEntry* entry =
            manifest ? manifest->Find(platform::PackageManifest::KeyOf(location, true)) : nullptr;
        if (entry == nullptr || entry->type == platform::PackageAssetType::Model) {
            issues.push_back({kTable, row,
                              "the icon " + platform::JsonValueText::Quote(location) +
                                  " is not a picture of the shipped packages"});
        }
    }
    return issues;
}
