#include "screens/battle/UIGetGoodsPanel.h"

#include <utility>

#include "config/Bless.h"
#include "config/CfgGift.h"
#include "config/ConfigManager.h"
#include "config/ConfigSystem.h"
#include "config/Equip.h"
#include "config/UIInfo.h"
#include "core/AudioHelper.h"
#include "core/CompositeFormat.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "data/RoleInterface.h"
#include "platform/base/Log.h"
#include "platform/inventory/Item.h"
#include "run/BattleSystem.h"
#include "run/EquipHelper.h"
#include "run/IChangeSkill.h"
#include "screens/battle/UIEquipCompared.h"
#include "ui/UIButtonComp.h"
#include "ui/UIRawImageComp.h"
#include "ui/UISystem.h"
#include "ui/UITextComp.h"

namespace {

void Tip(const std::string& text) {
    if (Global::UI != nullptr) Global::UI->ShowTips(text, UIGetGoodsPanel::kTipSeconds);
}

int32_t PriceAt(const std::unordered_map<int32_t, int32_t>& prices, int32_t key) {
    auto found = prices.find(key);
    return found == prices.end() ? 0 : found->second;
}

}  // namespace

std::string UIGetGoodsPanel::TitleOf(GetGoodsType type) {
    switch (type) {
        case GetGoodsType::Skill: return "获得技能";
        case GetGoodsType::Bless: return "获得祝福";
        case GetGoodsType::Equip: return "获得装备";
        default: return {};
    }
}

std::string UIGetGoodsPanel::SureLabelOf(GoodsOperateType operate) {
    switch (operate) {
        case GoodsOperateType::ReplaceEquip: return "替换装备";
        case GoodsOperateType::WearEquip: return "佩戴装备";
        case GoodsOperateType::ReplaceSkill: return "替换技能";
        case GoodsOperateType::WearSkill: return "佩戴技能";
        case GoodsOperateType::UpgradeSkill: return "升级技能";
        case GoodsOperateType::Bless: return "确定";
    }
    return {};
}

void UIGetGoodsPanel::InitProperties() {
    BgItem = FindRectTransform("Box");
    TweenScale(BgItem.Get(), 0.0f, 0.0f, nullptr);
    _title = AddTextComp("Box/Title");
    _compared = AddComp<UIEquipCompared>("Box/UIEquipCompared");
    _other = FindGameObject("Box/Other");
    _icon = AddRawImageComp("Box/Other/SkillIcon");
    _name = AddTextComp("Box/Other/Name");
    _describe = AddTextComp("Box/Other/Describe");
    _story = AddTextComp("Box/Other/Story");
    _sureBtn = AddButtonComp("Box/SureBtn", [this] { OnClickSure(); });
    _exitBtn = AddButtonComp("Box/ExitBtn", [this] { OnClickExit(); });
    _sureText = AddTextComp("Box/SureBtn/Text");
    _exitText = AddTextComp("Box/ExitBtn/Text");
}

void UIGetGoodsPanel::Enable() {
    UIBasePanel::Enable();
    EventDispatcher::Broadcast<EventsType::PauseBattle>(true);
}

void UIGetGoodsPanel::Disable() {
    EventDispatcher::Broadcast<EventsType::PauseBattle>(false);
    UIBasePanel::Disable();
}

void UIGetGoodsPanel::OnRefresh() {
    TweenScale(BgItem.Get(), 1.0f, kBoxTweenSeconds, nullptr);
    _closing = false;
    _gold = 0;
    _isHaveBless = false;
    _blessRare = 0;
    _goodsName.clear();
    _newItem = {};
    if (!arg) {
        platform::Log::Warning("UIGetGoodsPanel: opened without a reward");
        return;
    }
    const GetGoodsData& data = *arg;
    const bool isEquip = data.Type == GetGoodsType::Equip;
    if (_exitBtn != nullptr) _exitBtn->SetActive(data.Type != GetGoodsType::Bless);
    if (_sureBtn != nullptr) _sureBtn->SetActive(true);
    if (_compared != nullptr) _compared->SetActive(isEquip);
    if (_other != nullptr) _other->SetActive(!isEquip);
    if (_title != nullptr) _title->SetText(TitleOf(data.Type));

    switch (data.Type) {
        case GetGoodsType::Equip: ShowEquip(data); break;
        case GetGoodsType::Skill: ShowSkill(data); break;
        case GetGoodsType::Bless: ShowBless(data); break;
        default:
            platform::Log::Warning("UIGetGoodsPanel: a reward of kind " +
                                   std::to_string(static_cast<int32_t>(data.Type)) +
                                   " is not shown here");
            break;
    }

    if (data.Type != GetGoodsType::Bless && _exitText != nullptr) {
        const FormatArg args[] = {FormatArg(_gold)};
        _exitText->SetText(CompositeFormat::Format("转化 {0}", args));
    }
    if (_sureText != nullptr) _sureText->SetText(SureLabelOf(_operate));
}

void UIGetGoodsPanel::ShowEquip(const GetGoodsData& data) {
    _operate = GoodsOperateType::WearEquip;
    if (Global::BattleSys != nullptr &&
        Global::BattleSys->GetItemInfoAtSlot(data.strId).amount > 0) {
        _operate = GoodsOperateType::ReplaceEquip;
    }
    const QuarnConfig::Equip* row =
        Global::Cfg != nullptr ? Global::Cfg->GetCfgEquip(data.strId) : nullptr;
    if (row == nullptr) {
        // Nothing could be worn: the player can only take the gold (none, without a price).
        platform::Log::Warning("UIGetGoodsPanel: no Equip row " + data.strId);
        _goodsName = data.strId;
        if (_compared != nullptr) _compared->SetActive(false);
        ShowMissing(data.strId, "Equip");
        if (_sureBtn != nullptr) _sureBtn->SetActive(false);
        return;
    }
    _goodsName = row->ui_info().name();
    _gold = row->price();
    _newItem = EquipHelper::NewEquipItem(data.strId, data.additiveSkillIds, data.cardRarity);
    if (_compared != nullptr) _compared->Setting(_newItem);
}

void UIGetGoodsPanel::ShowSkill(const GetGoodsData& data) {
    if (RoleInterface::IsSameSkillId(data.Id)) {
        _operate = GoodsOperateType::UpgradeSkill;
    } else if (RoleInterface::IsSkillMax()) {
        _operate = GoodsOperateType::ReplaceSkill;
    } else {
        _operate = GoodsOperateType::WearSkill;
    }
    if (Global::BattleSys != nullptr) _gold = PriceAt(Global::BattleSys->ShopBlessPrice, 1);
    const CfgGift* gift = ConfigManager::GetCfg<CfgGift>(data.strId, false);
    if (gift == nullptr) {
        platform::Log::Warning("UIGetGoodsPanel: no CfgGift record " + data.strId);
        _goodsName = data.strId;
        ShowMissing(data.strId, "CfgGift");
        return;
    }
    _goodsName = gift->name;
    if (_icon != nullptr) {
        _icon->SetEnable(true);
        _icon->SetTexture("UI/Skill/" + data.strId);
    }
    if (_name != nullptr) _name->SetText(gift->name);
    if (_describe != nullptr) _describe->SetText(gift->describe);
    if (_story != nullptr) _story->SetText(gift->story);
}

void UIGetGoodsPanel::ShowBless(const GetGoodsData& data) {
    _operate = GoodsOperateType::Bless;
    _isHaveBless = RoleInterface::IsHaveBless(data.strId, _blessRare);
    if (!_isHaveBless) RoleInterface::AddSkillBless(data.strId);
    const QuarnConfig::Bless* row =
        Global::Cfg != nullptr ? Global::Cfg->GetCfgBless(data.strId) : nullptr;
    if (row == nullptr) {
        platform::Log::Warning("UIGetGoodsPanel: no Bless row " + data.strId);
        _goodsName = data.strId;
        ShowMissing(data.strId, "Bless");
        return;
    }
    _goodsName = row->ui_info().name();
    if (_icon != nullptr) {
        _icon->SetEnable(true);
        _icon->SetTexture(row->ui_info().icon_path());
    }
    if (_name != nullptr) _name->SetText(row->ui_info().name());
    if (_describe != nullptr) _describe->SetText(row->ui_info().des());
    if (_story != nullptr) _story->SetText("");
}

void UIGetGoodsPanel::ShowMissing(const std::string& id, const char* table) {
    (void)table;
    if (_icon != nullptr) _icon->SetEnable(false);
    if (_name != nullptr) _name->SetText(id);
    if (_describe != nullptr) _describe->SetText("");
    if (_story != nullptr) _story->SetText("");
}

void UIGetGoodsPanel::OnClickSure() {
    if (_closing || !arg) return;
    GetGoodsData& data = *arg;
    // A replacement waits for the player's slot choice: whatever the caller continues with must
    // come after it, or the bought skill could be lost.
    if (data.Callback && _operate != GoodsOperateType::ReplaceSkill)
        data.Callback(static_cast<int32_t>(data.Type));
    ApplyOperate(data);
    CloseDialog();
}

void UIGetGoodsPanel::ApplyOperate(GetGoodsData& data) {
    IChangeSkill* bar = Global::BattleSys != nullptr ? Global::BattleSys->ChangeSkill : nullptr;
    switch (_operate) {
        case GoodsOperateType::ReplaceEquip:
        case GoodsOperateType::WearEquip:
            Tip(_operate == GoodsOperateType::ReplaceEquip ? "替换成功" : "佩戴成功");
            if (Global::BattleSys != nullptr && _newItem.item) Global::BattleSys->Equip(_newItem);
            EventDispatcher::Broadcast<EventsType::OnRefreshRoleSkeleton>();
            break;
        case GoodsOperateType::ReplaceSkill:
            if (bar == nullptr) {
                // No slot can be chosen, so the taker's continuation must not wait for one.
                platform::Log::Warning("UIGetGoodsPanel: no skill bar to replace a skill on");
                if (data.Callback) data.Callback(static_cast<int32_t>(data.Type));
                break;
            }
            bar->SetReplaceSkillState(true, data.Id, data.level);
            if (data.Callback) {
                bar->SuccessReplaceSkill(
                    [callback = data.Callback, type = static_cast<int32_t>(data.Type)] {
                        callback(type);
                    });
            }
            break;
        case GoodsOperateType::WearSkill:
            if (bar != nullptr) bar->SelectedAddSkill(data.Id, data.level);
            Tip("佩戴成功");
            break;
        case GoodsOperateType::UpgradeSkill:
            if (bar != nullptr) bar->SelectSkillUpgrade(data.Id);
            Tip("升级成功");
            break;
        case GoodsOperateType::Bless:
            if (_isHaveBless) {
                const int32_t gold = Global::BattleSys != nullptr
                                         ? PriceAt(Global::BattleSys->ShopBlessPrice, _blessRare)
                                         : 0;
                PlayerInterface::AddProperty(Server::PropertyId::Gold, gold);
                const FormatArg args[] = {FormatArg(_goodsName), FormatArg(gold)};
                if (Global::UI != nullptr) {
                    Global::UI->ShowMsgBox(
                        CompositeFormat::Format("已有重复祝福：{0} 折算获得金币：{1}", args));
                }
            }
            break;
    }
}

void UIGetGoodsPanel::OnClickExit() {
    if (_closing || !arg) return;
    PlayerInterface::AddProperty(Server::PropertyId::Gold, _gold);
    CloseDialog();
}

void UIGetGoodsPanel::CloseDialog() {
    _closing = true;
    OnClickClose();
    // The callback is taken from the argument first: it may open this dialog again.
    if (arg && arg->closeCallback) {
        std::function<void()> callback = arg->closeCallback;
        callback();
    }
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
}
