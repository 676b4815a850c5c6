// What dead ancestors left behind: at most one relic per generation, stored in the player-data
// store under its seniority, found once by one of the next MAX_SAVE_SENIORITY_RELICS
// generations on the level where its hero's run ended.
//
// - Save stores a relic of seniority above 0, replacing one of that generation; null or a
//   seniority of 0 or less stores nothing.
// - GetRelicsByLevel walks the relics in store order: one of the current or a later generation,
//   or more than three generations back, is deleted; the first of one to three generations
//   back that died on levelId is deleted and returned; the rest stay.
// - ReceiveAwards puts the relic's skill (when not 0) into the bag and adds its gold.
// - Tips: the battle screen's relic notice, {0} the family name and {1} the relic's roleName.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/Relics.h"

class RelicsInterface {
public:
    static constexpr std::int32_t MAX_SAVE_SENIORITY_RELICS = 3;
    static constexpr std::int32_t RELICS_MIN_LEVEL = 1;
    static constexpr std::string_view Tips =
        "{0}的后人啊!吾乃遗物之灵!\n你的祖先{1}曾在此处奋战 \n无奈葬身于此 \n"
        "令我保存下了一一部分遗物于你";

    static void Save(std::shared_ptr<Server::Relics> relics);
    static std::shared_ptr<Server::Relics> GetRelicsByLevel(std::int32_t currentSeniority,
                                                            std::int32_t levelId);
    static void ReceiveAwards(const Server::Relics& relics);
};
