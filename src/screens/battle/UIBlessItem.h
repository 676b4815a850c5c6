// One owned blessing of the blessing list: the Bless row's icon and an empty name. Holding it
// announces OnCheckBless with true and its id on the first frame of the press, and with false
// when the finger lifts. An id without its row shows no icon (one warning).
#pragma once

#include <string>

#include "ui/UIItemBase.h"

class UIImageComp;
class UITextComp;

class UIBlessItem : public UIItemBase<std::string> {
public:
    void UpdateData() override;
    void OnLongPress(bool pressed);

protected:
    void InitProperties() override;

private:
    UIImageComp* _icon = nullptr;
    UITextComp* _name = nullptr;
    std::string _warned;
};
