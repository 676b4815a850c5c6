// One blessing in the genealogy detail: its title ("祝福" unless given), icon and name, and the
// selection light "Box/Light". A tap on "Box" reports the blessing's id to the dialog. A
// blessing id without a row shows the locked icon and no name.
#pragma once

#include <functional>
#include <string>

#include "ui/UIBaseComp.h"

class UIRawImageComp;
class UITextComp;

class UIGenealogySkillItem : public UIBaseComp {
public:
    static constexpr const char* kLockedIcon = "UI/Skill/LockGene";

    void Setting(std::function<void(const std::string&)> callBack, const std::string& id,
                 const std::string& title);
    // The light is on exactly when id is this item's blessing.
    void SetLightState(const std::string& id);

    const std::string& Id() const { return _id; }
    bool IsLit() const;

protected:
    void InitProperties() override;

private:
    void ShowIcon(const std::string& path);

    std::string _id;
    std::function<void(const std::string&)> _callBack;
    UITextComp* _title = nullptr;
    UITextComp* _name = nullptr;
    UIRawImageComp* _icon = nullptr;
    platform::GameObject* _light = nullptr;
};
