/*
 * Splits command text into single commands, builds an object for each from its name, feeds it the
 * arguments and runs it. Execute drives the loop and ExecuteCmd handles one piece, its bool
 * telling the loop whether to go on. Command objects live only for their own piece, so whatever
 * must last has to be stored elsewhere by the command. The array helpers at the end split lists
 * and run no command.
 */
#include "battle/CommandHelper.h"

#include <exception>
#include <memory>

#include "battle/CommandAddGoodsItem.h"
#include "battle/CommandEliteWar.h"
#include "battle/CommandProperty.h"
#include "battle/CommandRandomCoin.h"
#include "battle/CommandRandomEquip.h"
#include "battle/CommandRandomSkill.h"
#include "config/CfgBattleEventOption.h"
#include "config/CommandText.h"
#include "platform/base/Log.h"

namespace {

// Every command kind there is. Data names a kind; it can never name any other class.
struct CommandKind {
    std::string_view name;
    std::unique_ptr<ICommand> (*make)();
};

// Gives each command class a factory with the same signature, so that plain function pointers fit
// in the constant table.
template <typename T>
std::unique_ptr<ICommand> Make() {
    return std::make_unique<T>();
}

constexpr CommandKind kCommandKinds[] = {
    {"RandomCoin", &Make<Battle::Command::RandomCoin>},
    {"Property", &Make<Battle::Command::Property>},
    {"AddGoodsItem", &Make<Battle::Command::AddGoodsItem>},
    {"RandomEquip", &Make<Battle::Command::RandomEquip>},
    {"RandomSkill", &Make<Battle::Command::RandomSkill>},
    {"EliteWar", &Make<Battle::Command::EliteWar>},
};

std::unique_ptr<ICommand> MakeCommand(std::string_view name) {
    // Names must match exactly, case included; no match gives null, which ExecuteCmd logs and
    // skips.
    for (const CommandKind& kind : kCommandKinds) {
        if (kind.name == name)
            return kind.make();
    }
    return nullptr;
}

}  // namespace

void CommandHelper::ExecuteBattleEventOption(Battlefield* battle, IUnit* unit,
                                             const CfgBattleEventOption& record) {
    Execute(battle, unit, record.commands);
}

void CommandHelper::Execute(Battlefield* battle, IUnit* unit, std::string_view text) {
    // Copied: a command may replace what holds the text (an elite fight's win command).
    const std::string own(text);
    for (std::string_view piece : CommandText::Split(own)) {
        // The try sits inside the loop around a single piece, so the log can name the command that
        // threw.
        try {
            if (!ExecuteCmd(battle, unit, piece))
                return;
        } catch (const std::exception& error) {
            platform::Log::Error("CommandHelper: \"" + std::string(piece) + "\" failed: " +
                                 error.what() + "; the rest of the text does not run");
            return;
        }
    }
}

bool CommandHelper::ExecuteCmd(Battlefield* battle, IUnit* unit, std::string_view text) {
    if (text.empty())
        return true;
    const CommandText::Command read = CommandText::Read(text);
    std::unique_ptr<ICommand> command = MakeCommand(read.name);
    if (!command) {
        platform::Log::Error("not found command type：" + read.name);
        // True, since an unknown name costs only its own command.
        return true;
    }
    // All arguments are set before Execute, so one bad number stops the command before it runs.
    for (const auto& [name, value] : read.args) {
        if (!command->SetProperty(name, value)) {
            platform::Log::Error("CommandHelper: " + read.name + " " + name + " \"" + value +
                                 "\" is not a whole number; the rest of the text does not run");
            return false;
        }
    }
    if (!command->Execute(battle, unit)) {
        platform::Log::Error("CommandHelper: " + read.name +
                             " found nothing to draw; the rest of the text does not run");
        return false;
    }
    return true;
}

std::vector<std::string> CommandHelper::Change2StringArray(std::string_view text, char separator) {
    return CommandText::Change2StringArray(text, separator);
}

std::vector<int32_t> CommandHelper::Change2IntArray(std::string_view text, char separator) {
    std::vector<int32_t> numbers;
    for (const std::string& piece : CommandText::Change2StringArray(text, separator)) {
        // Fresh for each piece, so a failed parse can't inherit the number before it: "4,x,6"
        // gives 4, 0, 6.
        int32_t value = 0;
        CommandText::ParseInt(piece, value);
        numbers.push_back(value);
    }
    return numbers;
}
