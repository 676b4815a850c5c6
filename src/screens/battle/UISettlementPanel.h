// The settlement dialog at the end of a run (Settlement, Normal layer, no black background),
// given the run's outcome.
//
// Opening: the hero unit's stats go back into the hero record (each opening), the dialogue and
// the button show, and the text (cleared or lost) names the gene points n the run banks
// (BattleSystem::GetPulse). The button, in order: the genealogy record, the relic record (kept
// only for a positive seniority), n gene points, the hero marked dead, the run reset, the bag
// emptied, the gold at 0, this dialog and the relic dialog closed and the main menu opened, the
// battle's save keys deleted, the hero inventory cleared (the collections kept on clear, such as
// "Relic", stay) without events, and everything but the stats saved.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "screens/battle/SettlementData.h"
#include "ui/UIBasePanel.h"

class UITextComp;

class UISettlementPanel : public UIBasePanel<std::shared_ptr<SettlementData>> {
public:
    static const std::array<std::string, 3> kTexts;

    void OnRefresh() override;
    void OnClickButton();
    int32_t PulseNumber() const { return _pulse; }

protected:
    bool IsBlackBg() const override { return false; }
    void InitProperties() override;

private:
    UITextComp* _content = nullptr;
    int32_t _pulse = 0;
};
