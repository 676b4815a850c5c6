// One past generation in the genealogy list, over its record: the hero's paper-doll figure and
// name, and on the record's side (odd ids "Left", even ids "Right", the other side hidden) the
// spouse's name, portrait and bonus text, the level reached with the clearance ("在第7 关卡GG
// 是否通关:True") and the generation ("【family】n代"). "Button" opens the record's detail
// (GenealogyCheck).
//
// The figure is dressed Stature, weapons, back, head, clothing, in that order: the head comes
// after the stature so a helmet hides the hair the stature put on.
#pragma once

#include <memory>
#include <string>

#include "data/Genealogy.h"
#include "data/Role.h"
#include "ui/UIItemBase.h"

class UIImageComp;
class UIRoleDressUp;
class UITextComp;

class UIGenealogyItem : public UIItemBase<std::shared_ptr<Server::Genealogy>> {
public:
    void UpdateData() override;
    void SetCoupleInfo(const std::string& attributes, const std::string& name,
                       const std::string& icon);
    void SetRoleInfo(const std::string& recordRole, const std::string& generation);
    void SetFigure(const Server::Role& role);
    void OnClickCheck();

    UIRoleDressUp* Figure() const { return _figure; }

protected:
    void InitProperties() override;

private:
    struct Side {
        platform::GameObject* root = nullptr;
        UITextComp* coupleName = nullptr;
        UITextComp* attributes = nullptr;
        UIImageComp* icon = nullptr;
        UITextComp* describe = nullptr;
        UITextComp* generation = nullptr;
    };

    Side MakeSide(const std::string& name);
    const Side& Shown() const;

    Side _left;
    Side _right;
    bool _isLeft = true;
    UIRoleDressUp* _figure = nullptr;
    UITextComp* _name = nullptr;
};
