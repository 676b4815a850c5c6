// The reward the reward dialog shows: built by the caller and read by the dialog while it shows.
// The card table's adapter fills it for a weapon or blessing card, the battle screen for the
// engine's rewards and a relic pick, the battle shop for what it sells.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "run/GetGoodsType.h"

struct GetGoodsData {
    // A skill reward's integer id; the card adapter puts 101 here for the other kinds.
    int32_t Id = 0;
    // The reward's text id: the skill id as text, the blessing id or the equipment id.
    std::string strId;
    // The skill level handed to the skill bar.
    int32_t level = 1;
    // The slot-point skills an equipment reward carries.
    std::vector<std::string> additiveSkillIds;
    GetGoodsType Type = GetGoodsType::Skill;
    // Called with Type when the player takes the reward (not when it is turned into gold).
    std::function<void(int32_t)> Callback;
    // Called whenever the dialog closes.
    std::function<void()> closeCallback;
    // The rolled rarity of an equipment reward.
    int32_t cardRarity = 0;
};
