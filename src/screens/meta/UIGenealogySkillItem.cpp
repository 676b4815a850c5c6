#include "screens/meta/UIGenealogySkillItem.h"

#include "config/Bless.h"
#include "config/ConfigSystem.h"
#include "core/AssetSystem.h"
#include "core/Global.h"
#include "platform/ui/RawImage.h"
#include "ui/UIButtonComp.h"
#include "ui/UIRawImageComp.h"
#include "ui/UITextComp.h"

void UIGenealogySkillItem::InitProperties() {
    _title = AddTextComp("Title");
    _name = AddTextComp("Name");
    _icon = AddRawImageComp("Icon");
    _light = FindGameObject("Box/Light");
    AddButtonComp("Box", [this] {
        // A copy: the dialog may set this item again from inside the call.
        if (auto callBack = _callBack)
            callBack(_id);
    });
}

// Blessing icons are packaged as textures, the lock as a sprite, whose texture a raw image shows.
void UIGenealogySkillItem::ShowIcon(const std::string& path) {
    if (_icon == nullptr)
        return;
    _icon->SetTexture(path);
    platform::RawImage* raw = _icon->GetEngineComp<platform::RawImage>(_icon->gameObject.Get());
    if (raw == nullptr || raw->GetTexture() != nullptr || Global::AssetSys == nullptr)
        return;
    if (auto sprite = Global::AssetSys->LoadIconSprite(path, "UI/Skill/")) {
        _icon->SetTexture(sprite->GetTexture());
        raw->SetEnabled(true);
    }
}

void UIGenealogySkillItem::Setting(std::function<void(const std::string&)> callBack,
                                   const std::string& id, const std::string& title) {
    _callBack = std::move(callBack);
    _id = id;
    if (_title != nullptr)
        _title->SetText(title.empty() ? "祝福" : title);
    const QuarnConfig::Bless* row = Global::Cfg != nullptr ? Global::Cfg->GetCfgBless(id) : nullptr;
    if (row == nullptr) {
        ShowIcon(kLockedIcon);
        if (_name != nullptr)
            _name->SetText("");
        return;
    }
    // Paths outside "UI/" are blessing icons under "UI/Skill/"; the raw image adds the folder.
    ShowIcon(row->ui_info().icon_path());
    if (_name != nullptr)
        _name->SetText(row->ui_info().name());
}

void UIGenealogySkillItem::SetLightState(const std::string& id) {
    if (_light != nullptr)
        _light->SetActive(!id.empty() && id == _id);
}

bool UIGenealogySkillItem::IsLit() const {
    return _light != nullptr && _light->ActiveSelf();
}
