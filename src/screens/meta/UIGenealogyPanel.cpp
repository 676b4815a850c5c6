/*
 * Hands the family-line records to the scrolling list at each opening and leads on to the bonus
 * summary and the help text. OnRefresh reads the records anew, so the panel keeps no copy of its
 * own, and the rows handle their own taps.
 */
#include "screens/meta/UIGenealogyPanel.h"

#include <optional>
#include <string>

#include "core/AudioHelper.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/GenealogyInterface.h"
#include "data/PropertyId.h"
#include "screens/meta/GamePlaySystem.h"
#include "ui/TipsContentInfo.h"
#include "ui/UIButtonComp.h"
#include "ui/UISystem.h"
#include "ui/UITextComp.h"

void UIGenealogyPanel::InitProperties() {
    _inheritedNum = AddTextComp("InheritedNum");
    _rows = AddLoopScrollComp<UIGenealogyItem, std::shared_ptr<Server::Genealogy>>("ScrollView");
    AddButtonComp("AdditionBtn", [this] { OnAdditionBtn(); });
    AddButtonComp("ExplainBtn", [this] { OnExplainBtn(); });
    AddButtonComp("CloseBtn", [this] { Close(); });
}

void UIGenealogyPanel::OnRefresh() {
    const auto records = GenealogyInterface::Items();
    const std::vector<std::shared_ptr<Server::Genealogy>> rows =
        records ? *records : std::vector<std::shared_ptr<Server::Genealogy>>{};
    // Set before the early return below, so that an empty record list reaches the scroll list too.
    if (_rows != nullptr)
        _rows->SetDataList(rows);
    if (rows.empty() || _inheritedNum == nullptr)
        return;
    const std::string family = Server::DataMgr::Get<std::string>(Server::PropertyId::FamilyName);
    _inheritedNum->SetText("【" + family + "】共" + std::to_string(rows.size()) + "代");
}

void UIGenealogyPanel::OnAdditionBtn() {
    std::string text;
    if (GamePlaySystem* rules = Global::GetSystem<GamePlaySystem>()) {
        text = rules->GetAllAddition();
    } else {
        // With no registered system a temporary one builds the text; it lasts until the end of
        // this statement, by which time the result is stored in text.
        text = GamePlaySystem().GetAllAddition();
    }
    // An empty summary means there is nothing to open: the toast and the error sound take the
    // place of the panel and the click sound.
    if (text.empty()) {
        if (Global::UI != nullptr)
            Global::UI->ShowTips("没有传代", 2.0f);
        AudioHelper::PlaySoundEffectAudio("ClickError");
        return;
    }
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    if (Global::UI != nullptr)
        Global::UI->OpenPanel<std::string>(UIPanelType::GeneAddition, text);
}

void UIGenealogyPanel::OnExplainBtn() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    if (Global::UI == nullptr)
        return;
    TipsContentInfo info;
    info.title = "族谱";
    info.type = TipsContentType::Family;
    info.content =
        "1.族谱记录玩家创立的家族共经历了多少代及其部分信息。\n2."
        "点击X代传承可查看传承于下一代的祝福";
    info.closeContent = "关闭说明";
    Global::UI->OpenPanel<TipsContentInfo>(UIPanelType::TipsContent, info);
}

// The sound is part of Close itself, so CloseBtn's callback adds none and other callers get it
// too.
void UIGenealogyPanel::Close() {
    UIBasePanel::Close();
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
}
