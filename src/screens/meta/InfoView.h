// The stats of the heir the player has picked: HP (as a whole number), damage, attack speed,
// crit chance and crit damage (as percentages), defence and shield, each in its own label.
// Main thread only.
#pragma once

#include "data/Role.h"
#include "ui/UIBaseView.h"

class UITextComp;

class InfoView : public UIBaseView {
public:
    void Setting(const Server::Role& role);

protected:
    void InitProperties() override;

private:
    UITextComp* _hp = nullptr;
    UITextComp* _attack = nullptr;
    UITextComp* _attackSpeed = nullptr;
    UITextComp* _cr = nullptr;
    UITextComp* _critHit = nullptr;
    UITextComp* _defence = nullptr;
    UITextComp* _shield = nullptr;
};
