// A room figure that comes (IsShow) or goes, the argument of OnBattleNpcAnimator: its resource
// path and what runs once it has arrived.
#pragma once

#include <functional>
#include <string>

class BattleNpc {
public:
    bool IsShow = false;
    std::string Path;
    std::function<void()> CallBack;
};
