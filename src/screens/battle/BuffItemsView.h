// The HUD's strip of shield icons. Its icons arrive with the HUD; until then it keeps nothing and
// shows nothing.
#pragma once

#include <cstdint>
#include <string>

#include "ui/UIBaseComp.h"

class BuffItemsView : public UIBaseComp {
public:
    void UpdateBuff(const std::string& key, const std::string& iconPath, int32_t num) {
        (void)key;
        (void)iconPath;
        (void)num;
    }
    void HideBuff(const std::string& key) { (void)key; }
};
