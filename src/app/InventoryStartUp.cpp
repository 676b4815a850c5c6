/*
 * Creates the inventories from the item database, then gives item views the function that loads
 * their icons.
 */
#include "app/InventoryStartUp.h"

#include <memory>
#include <string>

#include "core/AssetSystem.h"
#include "core/Global.h"
#include "platform/assets/Sprite.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/ItemDatabase.h"
#include "platform/inventory/ItemView.h"

void StartInventories() {
    platform::InventoryRegistry::CreateInventories(platform::ItemDatabase::Load(kItemDatabasePath));
    platform::ItemView::SetIconLoader(
        [](const std::string& path) -> std::shared_ptr<const platform::Sprite> {
            // Tested at each load, not once at registration, so the icon source follows whatever
            // asset system exists at that moment.
            if (Global::AssetSys != nullptr)
                return Global::AssetSys->LoadIconSprite(path, "");
            return platform::Sprite::Load(path);
        });
}
