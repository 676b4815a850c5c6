// What the toast shows: a one-line notice for duration seconds of game time.
#pragma once

#include <string>

struct BlueLightTipsInfo {
    std::string content;
    float duration = 2.0f;
};
