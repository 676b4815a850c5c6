// The reward the reward dialog shows: built by the caller and read by the dialog while it shows.
// The card table's adapter fills it for a weapon or blessing card; the dialog's own fields
// (level, the confirm callback) arrive with the dialog.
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
    // The slot-point skills an equipment reward carries.
    std::vector<std::string> additiveSkillIds;
    GetGoodsType Type = GetGoodsType::Skill;
    // The rolled rarity of an equipment reward.
    int32_t cardRarity = 0;
    // Runs when the dialog closes, once; none: nothing.
    std::function<void()> closeCallback;
};
