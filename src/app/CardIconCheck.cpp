/*
 * Turns the card table into rows of id and icon path and leaves the checking to CheckIconRows,
 * giving it the table's name, the default folder and a test that accepts every type but models.
 */
#include "app/CardIconCheck.h"

#include "app/IconRowCheck.h"
#include "config/QuarnConfigManager.h"
#include "config/Tables.h"

std::vector<ContentIssue> CardIconCheck::Run() {
    if (!QuarnConfigManager::GetInst().HasTables())
        return {};
    std::vector<IconRow> rows;
    for (const auto& card : QuarnConfigManager::GetInst().GetTables().TbCard().DataList())
        rows.push_back({card->id(), card->ui_info().icon_path()});
    return CheckIconRows(rows, {"TbCard", "UI/Card/",
                                [](platform::PackageAssetType type) {
                                    return type != platform::PackageAssetType::Model;
                                },
                                "a picture"});
}
