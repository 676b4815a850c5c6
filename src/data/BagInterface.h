// The bag's items (BagItem records of the player-data store, under their uid) and its page
// sizes (the int array Bag). No state of its own; main thread only.
//
// - Items: every bag item in store order; none when no item was ever stored or after
//   AllRemoveBag.
// - AddItem stores a new item under a fresh uid (Common::GetUid, never one in use).
// - ReduceItem deletes the item of that uid, notifying its callbacks; a uid the store does not
//   hold changes nothing.
// - AllRemoveBag removes every item at once without notification; AddBagCell grows a page by 6
//   in place, also without notification (a page index outside the array changes nothing).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/BagItem.h"

class BagInterface {
public:
    static std::optional<std::vector<std::shared_ptr<Server::BagItem>>> Items();
    static void AddItem(std::int32_t id, std::int32_t level);
    static void ReduceItem(std::int32_t uid);
    // The first item, in store order, of that configuration id; null when none.
    static std::shared_ptr<Server::BagItem> GetItem(std::int32_t cfgId);
    // The items whose cfgId has a CfgEquip record, in store order.
    static std::vector<std::shared_ptr<Server::BagItem>> GetEquips();
    static void AllRemoveBag();
    static void AddBagCell(std::int32_t index);
};
