// The battle event dialog (BattleEvent, Normal layer, no black background), given a copy of
// the event and option it shows. Mode 1 shows the event's title and one button per option
// (buttons beyond the options, or of an option without a record, stay hidden); any other mode
// shows the chosen option's result. Choosing an option with isIgnoreAward confirms at once;
// confirming runs the option's commands for the hero and closes.
//
// Closing: a room's event (isTriggerEvent) whose option shows no reward starts the next fight
// (OnShowBattleBtn true); then onClose runs; then the panel closes.
#pragma once

#include <vector>

#include "run/BattleEventInfo.h"
#include "ui/UIBasePanel.h"

class UIButtonComp;
class UITextComp;

class UIBattleEventPanel : public UIBasePanel<BattleEventInfo> {
public:
    void OnRefresh() override;
    void OnOptionBtn(std::size_t index);
    void OnSureBtn();

    std::size_t OptionButtonCount() const { return _options.size(); }

protected:
    bool IsBlackBg() const override { return false; }
    void InitProperties() override;

private:
    void ShowMode();
    void ClosePanel();

    platform::WeakRef<platform::GameObject> _eventView;
    platform::WeakRef<platform::GameObject> _resultView;
    UITextComp* _title = nullptr;
    UITextComp* _dialogue = nullptr;
    UITextComp* _des = nullptr;
    UITextComp* _award = nullptr;
    std::vector<UIButtonComp*> _options;
    std::vector<UITextComp*> _optionTexts;
};
