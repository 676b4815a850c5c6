// The race label of the heir screen: "种族:<color=#RRGGBB>name</color>" with the race's colour
// and name from the succession rules' tables (the registered GamePlaySystem, or the same fixed
// tables when none is registered). A race outside the tables gives the label with an empty name.
#pragma once

#include <cstdint>
#include <string>

std::string RaceText(std::int32_t race);
