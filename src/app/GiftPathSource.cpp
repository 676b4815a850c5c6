/*
 * Answers a gift id with its record's two paths, or nullopt when no record is found; RoleSkeleton
 * is handed only the static source's address.
 */
#include "app/GiftPathSource.h"

#include "config/CfgGift.h"
#include "config/ConfigManager.h"
#include "ui/RoleSkeleton.h"

void GiftPathSource::Install() {
    static const GiftPathSource source;
    RoleSkeleton::SetGiftSource(&source);
}

std::optional<GiftPaths> GiftPathSource::GetGiftPaths(int32_t id) const {
    const CfgGift* gift = ConfigManager::GetCfg<CfgGift>(id, true);
    if (gift == nullptr) return std::nullopt;
    return GiftPaths{gift->iconPath, gift->spinePath};
}
