// One filled cell of a bag page: the good (the store's own shared record) and the page it is on.
// An empty cell has no BagData.
#pragma once

#include <memory>

#include "data/BagItem.h"
#include "run/StoreType.h"

struct BagData {
    std::shared_ptr<Server::BagItem> bagItem;
    StoreType type = StoreType::Skill;
};
