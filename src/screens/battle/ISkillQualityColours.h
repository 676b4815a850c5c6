// Where the battle screen finds the colour of a skill quality: the game-rules system that owns
// the table implements this, and the skill icon asks whichever registered system does.
#pragma once

#include <cstdint>
#include <string>

class ISkillQualityColours {
public:
    virtual ~ISkillQualityColours() = default;
    // The colour text with its leading "#"; null for a quality the table does not know.
    virtual const std::string* SkillQualityColour(std::int32_t quality) const = 0;
};
