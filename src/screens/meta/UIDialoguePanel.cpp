/*
 * Runs the prologue as a small state machine: _step picks the line to type, and two flags tell
 * which question the first answer button and the continue button are serving. SetShowTitle drives
 * it, typing a line and then running an action that offers the next choice. The card choice is
 * saved as soon as it is made, while the names are read from their input fields at the last tap.
 * Battle then sets up the hero, saves and closes.
 */
#include "screens/meta/UIDialoguePanel.h"

#include <memory>
#include <utility>

#include "config/Card.h"
#include "config/ConfigSystem.h"
#include "core/AnalysisSystem.h"
#include "core/AnalyticsProperties.h"
#include "core/AudioHelper.h"
#include "core/Global.h"
#include "core/IAnalysisSystem.h"
#include "data/DataMgr.h"
#include "data/IEasySaveSystem.h"
#include "data/PlayerInterface.h"
#include "data/Role.h"
#include "data/RoleInterface.h"
#include "data/ServerSaver.h"
#include "platform/base/Log.h"
#include "run/CardAgentBrain.h"
#include "screens/meta/GamePlaySystem.h"
#include "ui/UIButtonComp.h"
#include "ui/UIImageComp.h"
#include "ui/UIInputFieldComp.h"
#include "ui/UITextComp.h"

namespace {

constexpr float kLine0Seconds = 3.0f;
constexpr float kLine1Seconds = 5.0f;
constexpr float kLine2Seconds = 1.0f;
constexpr float kLine3Seconds = 3.0f;

// Indexed from 0, while the index saved with the choice runs from 1 to 3: the second button saves
// card 1 of this array with index 2.
const char* const kStarterCards[] = {"card_newbie_1", "card_newbie_2", "card_newbie_3"};

void SetShown(const platform::WeakRef<platform::GameObject>& node, bool shown) {
    if (platform::GameObject* go = node.Get()) go->SetActive(shown);
}

void SetShown(UIBaseComp* comp, bool shown) {
    if (comp != nullptr) comp->SetActive(shown);
}

}  // namespace

void UIDialoguePanel::InitProperties() {
    _title = AddTextComp("Title");
    _button1 = AddButtonComp("Select/Button1", [this] { OnSelectBtn1(); });
    _button2 = AddButtonComp("Select/Button2", [this] { OnSelectBtn2(); });
    _button3 = AddButtonComp("Select/Button3", [this] { OnSelectBtn3(); });
    _button1Text = AddTextComp("Select/Button1/Text");
    _continueBtn = AddButtonComp("ContinueBtn", [this] { OnContinueBtn(); });
    _continueText = AddTextComp("ContinueBtn/Text");
    _skillBack = FindGameObject("SkillBack");
    _describe = AddTextComp("SkillBack/Describe");
    _skillIcon = AddImageComp("SkillBack/SkillIcon");
    _changeName = FindGameObject("ChangeName");
    _inputPlayer = AddInputFieldComp("ChangeName/InputPlayer");
    _inputFamily = AddInputFieldComp("ChangeName/InputFamily");
}

void UIDialoguePanel::OnRefresh() {
    // Every opening starts from the first line: a player who quit mid-way sees it all again.
    _step = 0;
    // Both flags go back with the step; otherwise the first answer of a reopened prologue would
    // pick a card straight away.
    _isSelectDialogue = false;
    _isContinue = false;
    // The old line is dropped, not completed: completing it would run its callback and move _step
    // off the 0 just set.
    if (_typing.IsActive()) _typing.Kill();
    ShowAnswers(false, false);
    SetShown(_continueBtn, false);
    SetShown(_skillBack, false);
    SetShown(_changeName, false);
    if (_button1Text != nullptr) _button1Text->SetText("你是谁？");
    SetShowTitle(kLine0Seconds, [this] { ShowAnswers(true, false); });
}

void UIDialoguePanel::ShowAnswers(bool first, bool others) {
    SetShown(_button1, first);
    SetShown(_button2, others);
    SetShown(_button3, others);
}

void UIDialoguePanel::SetShowTitle(float time, std::function<void()> action) {
    if (_typing.IsActive()) _typing.Complete();
    auto found = _dicContent.find(_step);
    // A step past the last line gives an empty text instead of an error.
    const std::string line = found != _dicContent.end() ? found->second : std::string();
    if (_title == nullptr) return;
    _title->SetText("");
    // The typing can end after the panel is gone. The callback holds this token weakly and checks
    // it before touching any member.
    std::weak_ptr<const char> alive = AliveToken();
    _typing = _title->TweenText(line, time, [this, alive, action = std::move(action)] {
        if (alive.expired()) return;
        // The step grows before the action runs, so an action that starts another line gets the
        // next one.
        ++_step;
        if (action) action();
    });
}

void UIDialoguePanel::OnSelectBtn1() {
    if (_isSelectDialogue) {
        SetSkill(kStarterCards[0], 1);
        return;
    }
    _isSelectDialogue = true;
    SetShown(_button1, false);
    if (_button1Text != nullptr) _button1Text->SetText("我为什么要听你的");
    SetShowTitle(kLine1Seconds, [this] { ShowAnswers(true, true); });
}

void UIDialoguePanel::OnSelectBtn2() { SetSkill(kStarterCards[1], 2); }

void UIDialoguePanel::OnSelectBtn3() { SetSkill(kStarterCards[2], 3); }

void UIDialoguePanel::SetSkill(const std::string& cardId, int btnIndex) {
    SetShown(_skillBack, true);
    SetShown(_continueBtn, true);
    if (_continueText != nullptr) _continueText->SetText("继续");
    ShowAnswers(false, false);

    Server::ServerSaver& saver = Server::ServerSaver::GetInst();
    // The choice goes to one store, with the server saver standing in when no save system is set.
    // Both use the same keys.
    if (Global::EasySave != nullptr) {
        Global::EasySave->Save<std::string>("newbie_card_id", cardId);
        Global::EasySave->Save<int32_t>("newbie_card_index", btnIndex);
    } else {
        saver.Save<std::string>("newbie_card_id", cardId);
        saver.Save<int32_t>("newbie_card_index", btnIndex);
    }

    const QuarnConfig::Card* card =
        Global::Cfg != nullptr ? Global::Cfg->GetCfgCard(cardId) : nullptr;
    // The choice has been saved by now, so a missing row costs the description and icon but
    // doesn't stop the prologue.
    if (card == nullptr) {
        platform::Log::Warning("UIDialoguePanel: no card row " + cardId);
    } else {
        if (_describe != nullptr)
            _describe->SetText(card->ui_info().name() + "\n" + card->ui_info().des());
        if (_skillIcon != nullptr) _skillIcon->SetSprite("UI/Card/" + card->ui_info().icon_path());
    }
    // No action follows this line, because the continue button is already on screen.
    SetShowTitle(kLine2Seconds, nullptr);
}

void UIDialoguePanel::OnContinueBtn() {
    // The flag stays set when Battle turns back for an empty name, so the next tap tries the names
    // again instead of reopening the name page.
    if (_isContinue) {
        Battle();
        return;
    }
    _isContinue = true;
    SetShown(_skillBack, false);
    SetShown(_changeName, true);
    SetShowTitle(kLine3Seconds, nullptr);
    if (_continueText != nullptr) _continueText->SetText("出发");
    // The run director decides now, so its answer is there when the run begins; a game without
    // a director simply has no decision.
    if (auto* director = CardAgentBrain::GetInst())
        director->RequestAgentAction();
}

void UIDialoguePanel::ChangePlayerName() {
    if (_inputPlayer != nullptr) RoleInterface::ChangeRoleName(_inputPlayer->Text());
}

void UIDialoguePanel::Battle() {
    const std::string heroName = _inputPlayer != nullptr ? _inputPlayer->Text() : std::string();
    const std::string familyName = _inputFamily != nullptr ? _inputFamily->Text() : std::string();
    // Tested before anything is sent or stored, so a refused tap leaves no trace beyond the log
    // line.
    if (heroName.empty() || familyName.empty()) {
        platform::Log::Warning("未添加家族名称或者角色名称  后期加非法词");
        return;
    }
    if (Global::analysisSys != nullptr) {
        AnalyticsProperties props = {{"playername", heroName}, {"familyname", familyName}};
        Global::analysisSys->SendEvent("register", &props);
    }
    AnalysisSystem::SetRegisterTime();
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    PlayerInterface::SetFamilyName(familyName);
    RoleInterface::JumpNewbie();
    RoleInterface::ChangeRoleName(heroName);

    GamePlaySystem* found = Global::GetSystem<GamePlaySystem>();
    // Declared outside the branch so that a system made here lives until the function ends; found
    // points into it for all the calls below.
    std::unique_ptr<GamePlaySystem> local;
    if (found == nullptr) {
        local = std::make_unique<GamePlaySystem>();
        found = local.get();
    }
    found->JumpBattle();
    // The spouse is drawn before the blessing is added, since the blessing is the spouse's. The
    // role is then stored again with both. Without a role 1 this step is skipped and the prologue
    // still saves and closes.
    if (std::shared_ptr<Server::Role> hero = Server::DataMgr::Get<Server::Role>(1)) {
        found->RandomCompanion(*hero);
        RoleInterface::AddRoleCoupleBless(*hero);
        RoleInterface::NewRole(hero);
    }
    // Saved last, so that the names and the finished hero are in the save.
    if (Global::EasySave != nullptr) Global::EasySave->SaveAll(false);
    Close();
}
