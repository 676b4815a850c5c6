/*
 * Walks every product of every battle shop and compares its price with the conversion gold of each
 * item it lists. Issues are made per item, so one product can give several. Without tables the
 * result is an empty list, the same as for shops that pass.
 */
#include "app/ShopPriceCheck.h"

#include <cstddef>
#include <string>

#include "config/Equip.h"
#include "config/LevelShop.h"
#include "config/QuarnConfigManager.h"
#include "config/ShopProduct.h"
#include "config/Tables.h"
#include "platform/base/JsonValueText.h"
#include "run/GetGoodsType.h"

namespace {

constexpr const char* kTable = "TbLevelShop";

}  // namespace

std::vector<ContentIssue> ShopPriceCheck::Run() {
    std::vector<ContentIssue> issues;
    if (!QuarnConfigManager::GetInst().HasTables())
        return issues;
    const QuarnConfig::Tables& tables = QuarnConfigManager::GetInst().GetTables();
    const auto& shops = tables.TbLevelShop().DataList();
    for (std::size_t i = 0; i < shops.size(); ++i) {
        const std::string row = "row " + std::to_string(i + 1) + " (id " +
                                platform::JsonValueText::Quote(shops[i]->id()) + ")";
        const auto& products = shops[i]->product();
        for (std::size_t p = 0; p < products.size(); ++p) {
            const QuarnConfig::ShopProduct& product = products[p];
            // Other goods types are skipped, as only these two have a conversion price to compare
            // with.
            const auto type = static_cast<GetGoodsType>(product.type());
            if (type != GetGoodsType::Skill && type != GetGoodsType::Equip)
                continue;
            const std::string where = "product " + std::to_string(p + 1) + " (" +
                                      platform::JsonValueText::Quote(product.name()) + ")";
            for (const auto& item : product.items()) {
                // Holds the skill value unless the product is equipment, whose row price replaces
                // it below; skill items are therefore never looked up in TbEquip.
                int conversion = kSkillConversionGold;
                if (type == GetGoodsType::Equip) {
                    const QuarnConfig::Equip* equip = tables.TbEquip().GetOrDefault(item.id());
                    if (equip == nullptr) {
                        issues.push_back({kTable, row,
                                          where + " draws " +
                                              platform::JsonValueText::Quote(item.id()) +
                                              ", which has no Equip row"});
                        // Without a price there is nothing to compare, but the product's remaining
                        // items are still checked.
                        continue;
                    }
                    conversion = equip->price();
                }
                // An equal price passes, since converting then only returns what was paid: a skill
                // product at 100 is accepted and one at 99 reported. Equipment at 150 that lists
                // items priced 120 and 200 gives one issue, for the second.
                if (product.price() < conversion) {
                    issues.push_back(
                        {kTable, row,
                         where + " costs " + std::to_string(product.price()) +
                             ", below the conversion gold " + std::to_string(conversion) + " of " +
                             platform::JsonValueText::Quote(item.id())});
                }
            }
        }
    }
    return issues;
}
