/*
 * Turns the blessing table into rows of id and icon path and leaves the checking to CheckIconRows,
 * giving it the table's name, the default folder and a test that accepts the texture type alone.
 */
#include "app/BlessIconCheck.h"

#include "app/IconRowCheck.h"
#include "config/QuarnConfigManager.h"
#include "config/Tables.h"

std::vector<ContentIssue> BlessIconCheck::Run() {
    if (!QuarnConfigManager::GetInst().HasTables())
        return {};
    std::vector<IconRow> rows;
    for (const auto& bless : QuarnConfigManager::GetInst().GetTables().TbBless().DataList())
        rows.push_back({bless->id(), bless->ui_info().icon_path()});
    return CheckIconRows(rows, {"TbBless", "UI/Skill/",
                                [](platform::PackageAssetType type) {
                                    return type == platform::PackageAssetType::Texture;
                                },
                                "a texture"});
}
