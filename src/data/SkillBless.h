// A summary of one CfgBless record (id, rarity, name), for the succession rules. It is never
// saved.
#pragma once

#include <cstdint>
#include <string>

namespace Server {

class SkillBless {
public:
    std::int32_t Id = 0;
    std::int32_t Rarity = 0;
    std::string Name;
};

}  // namespace Server
