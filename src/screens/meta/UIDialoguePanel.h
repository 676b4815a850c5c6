// The prologue (Dialogue, Normal layer, no black background): four typed lines, the answer that
// picks one of three starter cards, the hero's and the family's names, and the first run.
//
// States, in order: typing line 0 -> first answer offered -> typing line 1 -> three answers
// offered -> starter card shown (typing line 2) -> name page (typing line 3) -> closed. A line is
// typed letter by letter (SetShowTitle); once it is typed in full the step grows by one. A new
// line started while one is still being typed first finishes the old one, so the step always
// matches the line on screen.
//
// The last tap (Battle) starts nothing while either name is empty (only a warning is logged);
// otherwise, in this order: "register" with "playername"/"familyname", the set-once
// "register_time", the family name, Newbie, the hero's name, the battle screen, the hero's
// spouse and the spouse's blessing, the hero stored again as role 1, a full save, and the
// prologue closes.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/tween/Tween.h"
#include "ui/UIBasePanel.h"

class UIButtonComp;
class UIImageComp;
class UIInputFieldComp;
class UITextComp;

class UIDialoguePanel : public UIBasePanel<> {
public:
    void OnRefresh() override;

    void SetShowTitle(float time, std::function<void()> action);
    void OnSelectBtn1();
    void OnSelectBtn2();
    void OnSelectBtn3();
    void OnContinueBtn();
    void SetSkill(const std::string& cardId, int btnIndex);
    void ChangePlayerName();
    void Battle();

    int Step() const { return _step; }

protected:
    bool IsBlackBg() const override { return false; }
    void InitProperties() override;

private:
    void ShowAnswers(bool first, bool others);

    int _step = 0;
    bool _isSelectDialogue = false;
    bool _isContinue = false;
    const std::unordered_map<int, std::string> _dicContent{
        {0, "醒来吧\n醒来吧\n勇士\n\n新的冒险就要开始了"},
        {1, "我只是一个游荡的精灵\n这里是魔王界，你被选中了\n新的循环就要开始了\n打败魔王\n为这个世界带来安宁吧"},
        {2, "这是你的命运"},
        {3, "在出发前\n请告诉我你的名字\n确定家族名"},
    };

    UITextComp* _title = nullptr;
    UIButtonComp* _button1 = nullptr;
    UIButtonComp* _button2 = nullptr;
    UIButtonComp* _button3 = nullptr;
    UITextComp* _button1Text = nullptr;
    UIButtonComp* _continueBtn = nullptr;
    UITextComp* _continueText = nullptr;
    platform::WeakRef<platform::GameObject> _skillBack;
    UITextComp* _describe = nullptr;
    UIImageComp* _skillIcon = nullptr;
    platform::WeakRef<platform::GameObject> _changeName;
    UIInputFieldComp* _inputPlayer = nullptr;
    UIInputFieldComp* _inputFamily = nullptr;
    platform::Tween _typing;
};
