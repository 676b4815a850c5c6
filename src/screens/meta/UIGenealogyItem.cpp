/*
 * Shows one record in a row with two sides, of which one is visible. UpdateData must choose the
 * side first, because SetCoupleInfo and SetRoleInfo write through Shown, which follows _isLeft.
 * The hero's name and figure sit outside the sides and are set whichever is shown.
 */
#include "screens/meta/UIGenealogyItem.h"

#include "config/CfgGenealogy.h"
#include "config/ConfigManager.h"
#include "core/AtlasType.h"
#include "core/AudioHelper.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "screens/battle/UIRoleDressUp.h"
#include "ui/UIButtonComp.h"
#include "ui/UIImageComp.h"
#include "ui/UISystem.h"
#include "ui/UITextComp.h"

// Both sides have the same child paths, so only the root name differs, as in "Left/Couple/Name"
// and "Right/Couple/Name".
UIGenealogyItem::Side UIGenealogyItem::MakeSide(const std::string& name) {
    Side side;
    side.root = FindGameObject(name);
    side.coupleName = AddTextComp(name + "/Couple/Name");
    side.attributes = AddTextComp(name + "/Couple/Attributes");
    side.icon = AddImageComp(name + "/Couple/Icon");
    side.describe = AddTextComp(name + "/Role/Describe");
    side.generation = AddTextComp(name + "/Role/Generation");
    return side;
}

void UIGenealogyItem::InitProperties() {
    _left = MakeSide("Left");
    _right = MakeSide("Right");
    _figure = AddComp<UIRoleDressUp>("Role/Role_Root");
    _name = AddTextComp("Role/Name");
    AddButtonComp("Button", [this] { OnClickCheck(); });
}

const UIGenealogyItem::Side& UIGenealogyItem::Shown() const {
    return _isLeft ? _left : _right;
}

void UIGenealogyItem::UpdateData() {
    // Without a record or its role the row is left untouched, side included.
    if (!data || !data->Role)
        return;
    const Server::Genealogy& record = *data;
    const Server::Role& role = *record.Role;
    // Id 7 leaves remainder 1 and goes left, id 8 leaves 0 and goes right, so rows with
    // consecutive ids alternate.
    _isLeft = record.Id % 2 != 0;
    if (_left.root != nullptr)
        _left.root->SetActive(_isLeft);
    if (_right.root != nullptr)
        _right.root->SetActive(!_isLeft);

    const CfgGenealogy* bonus =
        ConfigManager::GetCfg<CfgGenealogy>(record.CoupleAttributesId, false);
    // The prefix follows the hero's own sex, not the spouse's: a male hero with CoupleId 3 asks
    // for "Male_3".
    const std::string portrait =
        std::string(role.IsMan ? "Male_" : "Female_") + std::to_string(role.CoupleId);
    // A missing bonus row gives an empty text, which overwrites what a reused row showed for its
    // last record.
    SetCoupleInfo(bonus != nullptr ? bonus->content : std::string(), role.CoupleName, portrait);

    // The family name comes from the current player data and not from the record, so past
    // generations are shown under the present name.
    const std::string family = Server::DataMgr::Get<std::string>(Server::PropertyId::FamilyName);
    SetRoleInfo("在第" + std::to_string(record.RankLevel) +
                    " 关卡GG 是否通关:" + (record.IsClearance ? "True" : "False"),
                "【" + family + "】" + std::to_string(role.seniority) + "代");
    if (_name != nullptr)
        _name->SetText(role.Name);
    SetFigure(role);
}

void UIGenealogyItem::SetCoupleInfo(const std::string& attributes, const std::string& name,
                                    const std::string& icon) {
    const Side& side = Shown();
    if (side.attributes != nullptr)
        side.attributes->SetText(attributes);
    if (side.coupleName != nullptr)
        side.coupleName->SetText(name);
    if (side.icon != nullptr)
        side.icon->SetAtlasSprite(AtlasType::Companion, icon);
}

void UIGenealogyItem::SetRoleInfo(const std::string& recordRole, const std::string& generation) {
    const Side& side = Shown();
    if (side.describe != nullptr)
        side.describe->SetText(recordRole);
    if (side.generation != nullptr)
        side.generation->SetText(generation);
}

// Every part is taken from the recorded role, not from the current hero. Hair goes to both Stature
// and ChangeHead.
void UIGenealogyItem::SetFigure(const Server::Role& role) {
    if (_figure == nullptr)
        return;
    _figure->Stature(role.SkinId, role.Hair);
    _figure->ChangeWeapons(role.Weapons);
    _figure->ChangeBack(role.Back);
    _figure->ChangeHead(role.Head, role.Hair);
    _figure->ChangeClothing(role.Clothing);
}

void UIGenealogyItem::OnClickCheck() {
    if (Global::UI != nullptr && data) {
        // Passes the shared record itself, so the detail panel works on the same object as this
        // row. The click sound below plays even when there is no record to open.
        Global::UI->OpenPanel<std::shared_ptr<Server::Genealogy>>(UIPanelType::GenealogyCheck,
                                                                  data);
    }
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
}
