// The debug build's battle actions, for buttons with an input field whose text is the argument.
// Bound to its template (Prefab/UI/Battle/BattleDebugPanel) it gives each action a button.
//
// PlayerAddEffect only sends "add <effect>" to the hero's stats when the name is one of the
// stats' effect definitions: the field's text never reaches the command line as anything else.
#pragma once

#include <string>

#include "ui/UIBaseComp.h"

class UIInputFieldComp;

class BattleDebugPanel : public UIBaseComp {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Battle/BattleDebugPanel";

    void DeleteSave();
    void TestSkill(const std::string& skillId);
    void PlayerAddEffect(const std::string& effect);
    void AddCardPackage(const std::string& packageId);
    void AddCard(const std::string& cardId);
    void AddBless(const std::string& blessId);

    // The input field's text; empty without a field.
    std::string Argument() const;

protected:
    void InitProperties() override;

private:
    UIInputFieldComp* _input = nullptr;
};
