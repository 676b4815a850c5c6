// EliteWar --mid a,b,.. --op o --generate g --winCmd (text): installs an elite fight on the
// battlefield, replacing any installed one. Monster ids that name no Monster row are dropped (with
// a log line) and at most the first five of the rest are kept, since a wave has five places; with
// none left nothing is installed. The first monster is the elite.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/ICommand.h"
#include "battle/IEliteWar.h"

namespace Battle::Command {

class EliteWar : public ICommand, public IEliteWar {
public:
    static constexpr size_t kPlaces = 5;

    bool Execute(Battlefield* battle, IUnit* unit) override;
    bool SetProperty(const std::string& argName, const std::string& argValue) override;

    const std::vector<std::string>& MonsterIds() const override { return _monsterIds; }
    std::vector<bool> MonsterEliteState() const override;
    int32_t GenerateId() const override { return _generateId; }
    int32_t OptionId() const override { return _optionId; }
    void OnBattleFinish(bool isPlayerWin) override;

    const std::string& winCmd() const { return _winCmd; }
    Battlefield* battle() const { return _battle; }
    IUnit* user() const { return _user; }

private:
    std::vector<std::string> _monsterIds;
    int32_t _generateId = 0;
    int32_t _optionId = 0;
    std::string _winCmd;
    Battlefield* _battle = nullptr;
    IUnit* _user = nullptr;
};

}  // namespace Battle::Command
