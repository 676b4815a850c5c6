// The list of owned blessings (CheckBless, Top layer, no dimmed backdrop): their number and one
// icon per id of the hero record's BlessList, in order. While a blessing is held its name and
// description show in "EffectItem"; an id without its Bless row shows the id as the name and an
// empty description. "CloseBtn" closes the list.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "ui/UIBasePanel.h"
#include "ui/UILoopScrollComp.h"

class UIBlessItem;
class UITextComp;

class UICheckBlessPanel : public UIBasePanel<> {
public:
    void OnRefresh() override;
    void OnCheckBless(bool pressed, const std::string& id);

protected:
    bool IsBlackBg() const override { return false; }
    void InitProperties() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    UITextComp* _count = nullptr;
    platform::GameObject* _effect = nullptr;
    UITextComp* _effectName = nullptr;
    UITextComp* _effectText = nullptr;
    UILoopScrollComp<UIBlessItem, std::string>* _list = nullptr;
    std::vector<std::string> _ids;
};
