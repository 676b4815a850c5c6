// One entry of the card recipe index: the card `id` combined with `craftWithId` makes
// `resultId`. A two-card recipe gives one entry under each of its cards, so a recipe is found
// whichever card is dropped onto the other.
#pragma once

#include <string>

struct CardCraftInfo {
    std::string id;
    std::string craftWithId;
    std::string resultId;
};
