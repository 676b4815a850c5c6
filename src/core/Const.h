// Icon paths shared by the screens (relative to the icon resources; the prefixes are followed by
// a quality, rarity or id) and the skill rarity letters.
#pragma once

#include <array>

struct Const {
    static constexpr const char* DefaultAdd = "UI/Common/Add";
    static constexpr const char* BoxQuality = "UI/Common/BoxQuality/Icon/Icon_";
    static constexpr const char* EquipFrameRare = "UI/Common/BoxQuality/EquipBox_";
    static constexpr const char* SkillIcon = "UI/Skill/";
    static constexpr const char* StorePath = "UI/Store/";
    // Shown for an id that names no blessing and no gene.
    static constexpr const char* NoneGeneIcon = "UI/Skill/LockGene";
    static constexpr const char* Nothing = "UI/Common/Nothing";
    // A skill's rarity letter by rarity 0 to 3; a skill icon writes its name as
    // "<color={0}>{1}·{2}</color>" with the rarity colour, this letter and the name.
    static constexpr std::array<const char*, 4> SkillRarityName = {"C", "B", "A", "S"};
};
