// Runs battle command text (see config/CommandText.h for the format) for a unit on a battlefield.
//
// Contract:
// - The commands of a text run in order. A command's name is looked up in a closed table of the
//   six command kinds; an unknown name logs "not found command type：" + name and is skipped.
// - A command whose integer argument does not parse, or whose work fails (a draw that finds no
//   row), is logged and not executed, and the rest of the text does not run; the commands before
//   it keep their effect. Nothing raises out of Execute.
// - A text that ends right after a command name or an argument name runs that command with the
//   arguments read so far.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Battlefield;
class IUnit;
struct CfgBattleEventOption;

class CommandHelper {
public:
    static void ExecuteBattleEventOption(Battlefield* battle, IUnit* unit,
                                         const CfgBattleEventOption& record);
    static void Execute(Battlefield* battle, IUnit* unit, std::string_view text);
    static std::vector<std::string> Change2StringArray(std::string_view text, char separator);
    // Pieces that do not parse read 0.
    static std::vector<int32_t> Change2IntArray(std::string_view text, char separator);

private:
    // False when the rest of the text must not run.
    static bool ExecuteCmd(Battlefield* battle, IUnit* unit, std::string_view text);
};
