// The main menu (Main, Normal layer, no black background), the hub between runs. Every opening
// plays the menu music and shows the run progress ("当前进度：关卡<Rank>-<RankNum>") and the
// version: first "Ver:<stored static version>", then, a frame or more later,
// "Ver:<packaged version>;<stored static version>" (the packaged version file missing or
// unreadable reads "1"; the stored version is the preference "STATIC_VERSION", default "1").
//
// Taps: "StartBattleBtn" starts the next run (the heir choice when the hero has died), sends
// "enter_battle" and closes the menu; "UpgradeBtn" and "GenealogyBtn" open the gene screen and
// the genealogy above it; "AddQQGroup" opens the join-group page (the setting "JoinGroupUrl").
#pragma once

#include <string>

#include "platform/tasks/Task.h"
#include "ui/UIBasePanel.h"

class UITextComp;

class UIMainPanel : public UIBasePanel<> {
public:
    static constexpr const char* kStaticVersionKey = "STATIC_VERSION";
    static constexpr const char* kVersionFile = "StaticVersion.txt";

    void OnRefresh() override;

    void OnStartBattleBtn();
    void OnUpgradeBtn();
    void OnGenealogyBtn();
    void OnClickAddQQGroup();
    platform::Task<> SetVerStr(std::string updateVer);
    // The packaged version file's text, read on a later frame; "1" when it cannot be read.
    static platform::Task<std::string> GetLocalStaticVersion();

protected:
    bool IsBlackBg() const override { return false; }
    void InitProperties() override;

private:

    UITextComp* _schedule = nullptr;
    UITextComp* _ver = nullptr;
};
