// One command of a battle command text. A fresh command is made for every command of a text,
// filled by SetProperty in argument order, then executed once.
//
// - SetProperty ignores argument names the command does not know; it is false, and the command
//   must not run, when a known argument's value cannot be read (an integer that does not parse).
// - Execute does the command's work for the unit the text runs for (the hero); it is false when
//   the work could not be done (a draw that finds no row).
#pragma once

#include <string>

class Battlefield;
class IUnit;

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual bool Execute(Battlefield* battle, IUnit* unit) = 0;
    virtual bool SetProperty(const std::string& argName, const std::string& argValue) = 0;
};
