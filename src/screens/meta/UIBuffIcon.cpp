/*
 * Turns an id into an icon, a name and a description by trying the two config tables in turn, then
 * writes all three at once to the child components that exist.
 */
#include "screens/meta/UIBuffIcon.h"

#include "config/Bless.h"
#include "config/ConfigSystem.h"
#include "config/Gene.h"
#include "core/Global.h"
#include "ui/UIRawImageComp.h"
#include "ui/UITextComp.h"

void UIBuffIcon::InitProperties() {
    _icon = AddRawImageComp(gameObject.Get());
    _name = AddTextComp("Name");
    _desc = AddTextComp("Desc");
}

void UIBuffIcon::Setting(const std::string& id) {
    // These defaults are what an unknown id ends up showing, since neither branch below then
    // replaces them.
    std::string iconPath = kLockedIcon;
    std::string name;
    std::string des;
    if (Global::Cfg != nullptr && !id.empty()) {
        if (const QuarnConfig::Bless* bless = Global::Cfg->GetCfgBless(id)) {
            iconPath = bless->ui_info().icon_path();
            name = bless->ui_info().name();
            des = bless->ui_info().des();
        } else if (const QuarnConfig::Gene* gene = Global::Cfg->GetCfgGene(id)) {
            iconPath = gene->ui_info().icon_path();
            name = gene->ui_info().name();
            des = gene->ui_info().des();
        }
    }
    // Empty texts are written too, so an icon set again for another id doesn't keep the previous
    // name or description.
    if (_name != nullptr)
        _name->SetText(name);
    // The raw image's own loader puts "UI/Skill/" in front of a path outside "UI/".
    if (_icon != nullptr)
        _icon->SetTexture(iconPath);
    if (_desc != nullptr)
        _desc->SetText(des);
}
