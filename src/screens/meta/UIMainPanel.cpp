/*
 * Fills the menu from the saved progress at every refresh and turns taps into screen changes or
 * the next run. The version label is written twice: OnRefresh shows the stored version at once,
 * then SetVerStr replaces the text when GetLocalStaticVersion has waited a frame and read the
 * packaged file. Starting a run is left to GamePlaySystem, after which the menu closes itself.
 */
#include "screens/meta/UIMainPanel.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

#include "core/AudioHelper.h"
#include "core/Global.h"
#include "core/IAnalysisSystem.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "platform/assets/Settings.h"
#include "platform/base/Browser.h"
#include "platform/base/Log.h"
#include "platform/base/PlayerPrefs.h"
#include "platform/packages/PackagedFiles.h"
#include "platform/tasks/NextFrame.h"
#include "run/CardAgentBrain.h"
#include "screens/meta/GamePlaySystem.h"
#include "ui/UIButtonComp.h"
#include "ui/UISystem.h"
#include "ui/UITextComp.h"

namespace {

// Cuts spaces, tabs and line ends from both ends. For " 1.2\n" begin is 1 and end is 3, so three
// characters remain, "1.2"; text with nothing else in it gives an empty string.
std::string Trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    const size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

}  // namespace

void UIMainPanel::InitProperties() {
    _schedule = AddTextComp("Schedule");
    _ver = AddTextComp("Ver");
    AddButtonComp("StartBattleBtn", [this] { OnStartBattleBtn(); });
    AddButtonComp("UpgradeBtn", [this] { OnUpgradeBtn(); });
    AddButtonComp("GenealogyBtn", [this] { OnGenealogyBtn(); });
    AddButtonComp("AddQQGroup", [this] { OnClickAddQQGroup(); });
    // The run director decides now, so its answer is there when the run begins; a game without
    // a director simply has no decision.
    if (auto* director = CardAgentBrain::GetInst())
        director->RequestAgentAction();
}

void UIMainPanel::OnRefresh() {
    AudioHelper::PlayBackground("MainBg");
    const int32_t rank = Server::DataMgr::Get<int32_t>(Server::PropertyId::Rank);
    const int32_t rankNum = Server::DataMgr::Get<int32_t>(Server::PropertyId::RankNum);
    if (_schedule != nullptr)
        _schedule->SetText("当前进度：关卡" + std::to_string(rank) + "-" + std::to_string(rankNum));
    const std::string stored = platform::PlayerPrefs::GetString(kStaticVersionKey, "1");
    if (_ver != nullptr) _ver->SetText("Ver:" + stored);
    SetVerStr(stored).Forget();
}

// The text is taken by value because this coroutine goes on after OnRefresh has returned and its
// local string is gone.
platform::Task<> UIMainPanel::SetVerStr(std::string updateVer) {
    std::weak_ptr<const char> alive = AliveToken();
    std::string packaged = co_await GetLocalStaticVersion();
    // The panel may have been destroyed during the wait, so the token is tested before _ver is
    // read.
    if (alive.expired() || _ver == nullptr) co_return;
    _ver->SetText("Ver:" + packaged + ";" + updateVer);
}

// Static and free of panel state, so it can finish after the panel is gone; the caller does the
// alive test.
platform::Task<std::string> UIMainPanel::GetLocalStaticVersion() {
    co_await platform::NextFrame();
    std::optional<std::string> text = platform::PackagedFiles::ReadAllBytes(kVersionFile);
    std::string version = text ? Trimmed(*text) : std::string();
    // A file holding only white space also falls back to "1", since trimming leaves it empty.
    co_return version.empty() ? std::string("1") : version;
}

void UIMainPanel::OnStartBattleBtn() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    if (GamePlaySystem* rules = Global::GetSystem<GamePlaySystem>()) {
        rules->JumpBattle();
    } else {
        // With no registered rules a temporary object starts the run. It is destroyed at the end
        // of this statement.
        GamePlaySystem().JumpBattle();
    }
    if (Global::analysisSys != nullptr) Global::analysisSys->SendEvent("enter_battle");
    Close();
}

void UIMainPanel::OnUpgradeBtn() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    if (Global::UI != nullptr) Global::UI->OpenPanel(UIPanelType::Gene);
}

void UIMainPanel::OnGenealogyBtn() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    if (Global::UI != nullptr) Global::UI->OpenPanel(UIPanelType::Genealogy);
}

void UIMainPanel::OnClickAddQQGroup() {
    platform::Browser::OpenUrl(platform::Settings::GetString("JoinGroupUrl"));
}
