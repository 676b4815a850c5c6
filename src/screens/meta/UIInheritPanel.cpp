/*
 * Lets the player pick, reroll and name an heir, who then becomes the hero. OnRefresh draws the
 * candidates into _roles, ChangeRoleInfo shows one and records its index, and a finished advert
 * replaces the one at that index. OnBattleBtn turns the selected candidate into the hero through a
 * fixed sequence of RoleInterface calls. Both ways out empty _roles, and the later handlers check
 * the index against it before they act.
 */
#include "screens/meta/UIInheritPanel.h"

#include <cstddef>
#include <utility>

#include "config/CfgGenerateName.h"
#include "config/ConfigManager.h"
#include "core/AudioHelper.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "core/IADSystem.h"
#include "core/IAnalysisSystem.h"
#include "data/RoleInterface.h"
#include "platform/base/Delegate.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "screens/meta/CoupleBuffView.h"
#include "screens/meta/CreateRole.h"
#include "screens/meta/GamePlaySystem.h"
#include "screens/meta/InfoView.h"
#include "screens/meta/RaceText.h"
#include "screens/meta/UIBuffIcon.h"
#include "ui/TipsContentInfo.h"
#include "ui/UIButtonComp.h"
#include "ui/UIImageComp.h"
#include "ui/UIInputFieldComp.h"
#include "ui/UISystem.h"
#include "ui/UITextComp.h"

namespace {

constexpr float kTipsSeconds = 2.0f;

void SendEvent(const char* key) {
    if (Global::analysisSys != nullptr)
        Global::analysisSys->SendEvent(key);
}

void ShowTips(const std::string& text) {
    if (Global::UI != nullptr)
        Global::UI->ShowTips(text, kTipsSeconds);
}

using AdListener = platform::Delegate<const std::string&>;

}  // namespace

UIInheritPanel::UIInheritPanel() = default;
// Defaulted here, where GamePlaySystem is a complete type, as destroying the owned _ownSystem
// requires.
UIInheritPanel::~UIInheritPanel() = default;

void UIInheritPanel::InitProperties() {
    _selectRole = AddComp<UIItemGrid<CreateRole>>("SelectRole", PoolArgs{true});
    _light = FindGameObject("Light");
    _infoView = AddComp<InfoView>("InfoView");
    _couple = AddComp<CoupleBuffView>("Couple");
    _inputName = AddInputFieldComp("InputName");
    _gender = AddImageComp("InputName/Gender");
    _raceText = AddTextComp("InputName/RaceText");
    _iconBless = AddComp<UIBuffIcon>("GeneBless/IconBless");
    AddButtonComp("AdvertiseBtn", [this] { OnAdvertiseBtn(); });
    AddButtonComp("BattleBtn", [this] { OnBattleBtn(); });
    AddButtonComp("TipsItemBtn", [this] { OnClickTipsItemBtn(); });
    AddButtonComp("CloseBtn", [this] { OnClickCloseBtn(); });
}

void UIInheritPanel::RegisterEvents() {
    EventDispatcher::Register<EventsType::OnRewardADFinish_Role>(
        AdListener::Bind<&UIInheritPanel::OnADFinish>(this));
    EventDispatcher::Register<EventsType::OnRewardADFailed>(
        AdListener::Bind<&UIInheritPanel::OnADFailed>(this));
}

// Builds the delegates again from the same method and object, as they have to match the registered
// ones. An event added to RegisterEvents needs its counterpart here, or the dispatcher would keep
// a delegate to this panel.
void UIInheritPanel::UnregisterEvents() {
    EventDispatcher::Unregister<EventsType::OnRewardADFinish_Role>(
        AdListener::Bind<&UIInheritPanel::OnADFinish>(this));
    EventDispatcher::Unregister<EventsType::OnRewardADFailed>(
        AdListener::Bind<&UIInheritPanel::OnADFailed>(this));
}

// Prefers the registered system and otherwise creates one owned by the panel. The first answer is
// kept: once the fallback is in use, _system is set and the lookup is not repeated.
GamePlaySystem& UIInheritPanel::System() {
    if (_system == nullptr)
        _system = Global::GetSystem<GamePlaySystem>();
    if (_system == nullptr) {
        if (_ownSystem == nullptr)
            _ownSystem = std::make_unique<GamePlaySystem>();
        _system = _ownSystem.get();
    }
    return *_system;
}

void UIInheritPanel::OnRefresh() {
    _roles = System().RandomRole();
    SetRoleItems();
    // The second candidate is preselected, so RandomRole has to supply at least two.
    ChangeRoleInfo(_roles[1], 1);
    // The suggested name is drawn once per opening. ChangeRoleInfo does not touch the field, so a
    // name already typed survives a change of candidate.
    const std::vector<const CfgGenerateName*> names = ConfigManager::GetCfgGroup<CfgGenerateName>();
    if (names.empty()) {
        platform::Log::Warning("UIInheritPanel: the name table is empty");
    } else if (_inputName != nullptr) {
        // With 5 names row must lie in 0 to 4, so this counts on Range leaving out its upper
        // bound.
        const auto row = static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int32_t>(names.size())));
        _inputName->SetText(names[row]->male);
    }
}

void UIInheritPanel::SetRoleItems() {
    if (_selectRole == nullptr)
        return;
    _selectRole->ForComps([this](CreateRole* item, int i) {
        // Grid items beyond the number of candidates are left as they are.
        if (static_cast<std::size_t>(i) < _roles.size())
            item->Setting(_roles[static_cast<std::size_t>(i)], this, i);
    });
}

// Makes role the selected candidate and refreshes every detail view. A null role changes nothing,
// the selected index included.
void UIInheritPanel::ChangeRoleInfo(const std::shared_ptr<Server::Role>& role, int index) {
    if (role == nullptr)
        return;
    _selectedIndex = index;
    if (_infoView != nullptr)
        _infoView->Setting(*role);
    if (_gender != nullptr)
        _gender->SetSprite(std::string("UI/Common/") + (role->IsMan ? "Male" : "Female"));
    if (_couple != nullptr)
        _couple->Setting(*role);
    if (_raceText != nullptr)
        _raceText->SetText(RaceText(role->RaceId));
    CreateRole* item = _selectRole != nullptr ? _selectRole->GetItem(index) : nullptr;
    platform::GameObject* light = _light.Get();
    // One light serves all the items and is moved to the selected one; if the index has no item,
    // it stays where it was.
    if (light != nullptr && item != nullptr && item->gameObject.Get() != nullptr) {
        // First under the item, so the figure is drawn over it.
        light->GetTransform().SetParent(&item->gameObject.Get()->GetTransform(), false);
        light->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        light->GetTransform().SetAsFirstSibling();
    }
    // Only the first blessing has an icon here; a role without blessings passes an empty id.
    if (_iconBless != nullptr)
        _iconBless->Setting(role->BlessList.empty() ? std::string() : role->BlessList[0]);
}

// Only asks for the advert. The reroll happens later, in OnADFinish, when the finish event
// arrives.
void UIInheritPanel::OnAdvertiseBtn() {
    SendEvent("play_select_role_ad");
    if (Global::ADSys != nullptr) {
        Global::ADSys->ShowAD(0);
    } else {
        platform::Log::Error("UIInheritPanel: no advert system");
    }
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
}

void UIInheritPanel::OnADFinish(const std::string& id) {
    (void)id;
    // The cast turns a negative index into a huge number, so one comparison covers both ends. It
    // also stops a result that arrives after _roles was emptied.
    if (static_cast<std::size_t>(_selectedIndex) >= _roles.size())
        return;
    std::shared_ptr<Server::Role> heir = System().AdvertiseRefreshRole();
    // The slot is replaced before SetRoleItems runs, since that reads the candidates from _roles.
    // With index 2 only _roles[2] changes; the others keep their roll.
    _roles[static_cast<std::size_t>(_selectedIndex)] = heir;
    ChangeRoleInfo(heir, _selectedIndex);
    SetRoleItems();
    ShowTips("重生啦！");
    SendEvent("play_select_role_ad_succeed");
}

// The candidates and the selection stay as they were, so the player can go on with the same heir
// or try again.
void UIInheritPanel::OnADFailed(const std::string& id) {
    (void)id;
    ShowTips("失败了，请等等！");
    AudioHelper::PlaySoundEffectAudio("ClickError");
    SendEvent("play_select_role_ad_failed");
}

void UIInheritPanel::OnBattleBtn() {
    const std::string name = _inputName != nullptr ? _inputName->Text() : std::string();
    // Checked before anything is changed, so an unnamed heir leaves the hero and the candidates
    // untouched.
    if (name.empty()) {
        ShowTips("未命名");
        AudioHelper::PlaySoundEffectAudio("ClickError");
        return;
    }
    if (static_cast<std::size_t>(_selectedIndex) >= _roles.size())
        return;
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    // This shared pointer keeps the heir alive when _roles is cleared below, and the edits that
    // follow go to the candidate object itself, which NewRole then receives.
    std::shared_ptr<Server::Role> heir = _roles[static_cast<std::size_t>(_selectedIndex)];
    heir->Name = name;
    heir->IsDeath = false;
    RoleInterface::AddRoleCoupleBless(*heir);
    RoleInterface::AddRoleGene(*heir);
    // The heir becomes the hero before it is refilled: refilling first would fill the dead
    // hero's record (after a cleared run, the next boss) and leave the heir as rolled.
    RoleInterface::NewRole(heir);
    System().InheritanceGene();
    RoleInterface::RefreshHpOrMp();
    // With no candidates left, a second press or a late advert result ends at the index check and
    // cannot apply the heir twice.
    _roles.clear();
    if (Global::UI != nullptr)
        Global::UI->OpenPanel(UIPanelType::Battle);
    Close();
}

void UIInheritPanel::OnClickTipsItemBtn() {
    if (Global::UI == nullptr)
        return;
    Global::UI->OpenPanel<TipsContentInfo>(
        UIPanelType::TipsContent,
        TipsContentInfo{"继承", TipsContentType::Family, "测试", "关闭说明"});
}

// Leaves without an heir: the candidates are dropped and no RoleInterface call is made. The next
// OnRefresh draws new ones.
void UIInheritPanel::OnClickCloseBtn() {
    _roles.clear();
    if (Global::UI != nullptr)
        Global::UI->OpenPanel(UIPanelType::Main);
    Close();
}
