// One card or package as the card table shows it: a value the data provider builds and the
// table keeps in the piece. The table reads no content out of it beyond what it shows, the
// package's ids and storeKey, which it only keeps and hands back to the listener.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"

struct GameCardViewData {
    std::string id;  // empty when the id has no data
    std::string name;
    std::shared_ptr<const platform::Sprite> icon;
    std::string desc;
    int32_t cardType = 0;  // 1 for a card, 0 for a package; the table does not read it
    bool isPackage = false;
    float price = 0.0f;
    std::optional<std::vector<std::string>> packCardIds;  // a package's ids
    int32_t rarity = 0;
    int32_t slotPoint = 0;
    bool isSuperStar = false;
    int32_t rare = 0;  // which name background shows
    // What the listener stored for this piece (0: nothing), so that each piece names its own
    // stored record even when two pieces share an id.
    int64_t storeKey = 0;
};
