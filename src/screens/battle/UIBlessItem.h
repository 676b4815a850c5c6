// One owned blessing of the blessing list: the Bless row's icon and an empty name. Holding it
// announces OnCheckBless with true and its id on the first frame of the press, and with false
// when the finger lifts. An id without its row shows no icon (one warning). The icon is a raw
// image: blessing icons are packaged as textures, as the reward dialog and the genealogy show them.
#pragma once

#include <string>

#include "ui/UIItemBase.h"

class UIRawImageComp;
class UITextComp;

class UIBlessItem : public UIItemBase<std::string> {
public:
    void UpdateData() override;
    void OnLongPress(bool pressed);

protected:
    void InitProperties() override;

private:
    UIRawImageComp* _icon = nullptr;
    UITextComp* _name = nullptr;
    std::string _warned;
};
