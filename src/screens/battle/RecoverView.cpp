/*
 * Runs the rest room from arrival to departure. Setting restores HP and MP, stores the exit
 * callback and asks for the room's figure to be shown; the figure's own callback leads to
 * OnArrived, which opens the three options. Each option applies its gift and ends in Leave, which
 * runs the exit callback and hides the figure and the view.
 */
#include "screens/battle/RecoverView.h"

#include <string>
#include <utility>

#include "core/AudioHelper.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "core/LanguageExtension.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "data/RoleInterface.h"
#include "platform/base/Random.h"
#include "run/BattleSystem.h"
#include "run/IChangeSkill.h"
#include "screens/battle/BattleNpc.h"
#include "ui/UISystem.h"

namespace {

constexpr float kTipSeconds = 2.0f;

}  // namespace

void RecoverView::InitProperties() {
    _eventView = FindGameObject("EventView");
    AddButtonComp("EventView/Options/SkillUpgradeBtn", [this] { OnSkillUpgradeBtn(); });
    AddButtonComp("EventView/Options/GoldBtn", [this] { OnGoldBtn(); });
    AddButtonComp("EventView/Options/InheritedBtn", [this] { OnInheritedBtn(); });
}

void RecoverView::Setting(std::function<void()> callback) {
    EventDispatcher::Broadcast<EventsType::OnRecoverHpMp>(0.2f, 0.2f);
    _action = std::move(callback);
    // The figure may report back after this view is gone. The weak pointer expires with _alive, so
    // the lambda checks it before touching this.
    std::weak_ptr<const char> alive = _alive;
    BattleNpc npc;
    npc.IsShow = true;
    npc.Path = kFigurePath;
    npc.CallBack = [this, alive] {
        if (!alive.expired())
            OnArrived();
    };
    // The request is a local passed by address, so a listener that needs its path or callback
    // later must copy them during the broadcast.
    EventDispatcher::Broadcast<EventsType::OnBattleNpcAnimator>(&npc);
}

void RecoverView::OnArrived() {
    EventDispatcher::Broadcast<EventsType::OnMoveBg>(false);
    if (platform::GameObject* view = _eventView.Get())
        view->SetActive(true);
    AudioHelper::PlaySoundEffectAudio("ElfConversation");
}

void RecoverView::OnSkillUpgradeBtn() {
    RoleInterface::AllUpgradeSkill(1);
    // The gift changed the role data only, so the skill bar must be told to read it again.
    // ChangeSkill is null while no skill bar is enabled.
    if (Global::BattleSys != nullptr && Global::BattleSys->ChangeSkill != nullptr)
        Global::BattleSys->ChangeSkill->RefreshPlayerSkill();
    Leave();
}

void RecoverView::OnGoldBtn() {
    // The upper bound is exclusive: 601 makes 600 the largest gift, and the 6 used for gene points
    // makes 5 the largest there.
    const int gold = platform::Random::Range(300, 601);
    PlayerInterface::AddProperty(Server::PropertyId::Gold, gold);
    if (Global::UI != nullptr)
        Global::UI->ShowTips(LanguageExtension::ToLanguage("获得金币{0}", gold), kTipSeconds);
    Leave();
}

void RecoverView::OnInheritedBtn() {
    const int points = platform::Random::Range(3, 6);
    PlayerInterface::AddProperty(Server::PropertyId::PulseNum, points);
    if (Global::UI != nullptr)
        Global::UI->ShowTips(LanguageExtension::ToLanguage("获得遗传点{0}", points), kTipSeconds);
    Leave();
}

void RecoverView::Leave() {
    // The exit callback runs while the view is still shown, and it must leave the view alive
    // because the steps below use its members. It stays stored until the next Setting replaces it.
    if (_action)
        _action();
    BattleNpc npc;
    npc.IsShow = false;
    npc.Path = kFigurePath;
    EventDispatcher::Broadcast<EventsType::OnBattleNpcAnimator>(&npc);
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    if (platform::GameObject* view = _eventView.Get())
        view->SetActive(false);
    SetActive(false);
}
