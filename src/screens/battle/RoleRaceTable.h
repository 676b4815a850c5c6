// The races' display names and colours (hex, without "#") for the battle screen's labels. The
// front end's rules own the tables and fill this one at start-up; an unfilled race reads empty.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

struct RoleRaceTable {
    std::unordered_map<int32_t, std::string> names;
    std::unordered_map<int32_t, std::string> colours;

    static RoleRaceTable& Get() {
        static RoleRaceTable table;
        return table;
    }
};
