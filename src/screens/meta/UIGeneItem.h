// One gene on a page of the gene screen, bound to the gene's node: its icon (in colour once the
// gene is bought, greyed before), name, level, breakthrough markers (the children of "Item",
// one shown per advanced level) and the button that names and prices the next step. The button
// is hidden once nothing more can be bought. A tap anywhere on the item opens the gene dialog
// (CheckGene) with the gene's id, price and buy state.
//
// A gene not yet bought shows its icon's greyed copy ("<icon path>_Grey", made beside every gene
// icon) tinted grey; the tint alone would darken the icon without taking its colour away.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screens/meta/GeneBuyState.h"
#include "ui/UIBaseComp.h"

class UIButtonComp;
class UIImageComp;
class UIRawImageComp;
class UITextComp;

class UIGeneItem : public UIBaseComp {
public:
    static constexpr const char* kGreySuffix = "_Grey";

    void Setting(const std::string& id, bool isDominant);
    void OnClickCheck();

    const std::string& Id() const { return _id; }
    std::int32_t Price() const { return _price; }
    bool IsDominant() const { return _isDominant; }
    GeneBuyState Type() const { return _type; }

    // The item button's label for a buy state.
    static std::string ButtonLabel(GeneBuyState type, bool isSaved, bool isDominant);

protected:
    void InitProperties() override;

private:
    std::string _id;
    std::int32_t _price = 0;
    bool _isDominant = true;
    GeneBuyState _type = GeneBuyState::Unlock;

    UIRawImageComp* _icon = nullptr;
    UITextComp* _name = nullptr;
    UIImageComp* _level = nullptr;
    UITextComp* _levelText = nullptr;
    std::vector<platform::GameObject*> _markers;
    platform::GameObject* _button = nullptr;
    UITextComp* _buttonPrice = nullptr;
    UITextComp* _buttonText = nullptr;
    platform::GameObject* _adText = nullptr;
};
