// The spouse of the heir the player has picked: the portrait, the name, the race (in the race's
// colour) and what the spouse's blessing does.
//
// The portrait is the Companion atlas's "Male_<CoupleId>" for a male heir and
// "Female_<CoupleId>" for a female one: the prefix follows the heir's own sex. A blessing id
// without a blessing row leaves the blessing text empty. Main thread only.
#pragma once

#include "data/Role.h"
#include "ui/UIBaseView.h"

class UIImageComp;
class UITextComp;

class CoupleBuffView : public UIBaseView {
public:
    void Setting(const Server::Role& role);

protected:
    void InitProperties() override;

private:
    UIImageComp* _iconCouple = nullptr;
    UITextComp* _name = nullptr;
    UITextComp* _race = nullptr;
    UITextComp* _bless = nullptr;
};
