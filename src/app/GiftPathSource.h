// The dress-up figure's item look-up (IGiftPathSource of ui/RoleSkeleton.h), answered from the
// line-per-record store's item records (CfgGift).
#pragma once

#include "ui/GiftPaths.h"

class GiftPathSource : public IGiftPathSource {
public:
    // Installs the one source for RoleSkeleton.
    static void Install();

    std::optional<GiftPaths> GetGiftPaths(int32_t id) const override;
};
