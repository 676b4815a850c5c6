// The one reader of battle command text, shared by the battle engine (which runs the text) and the
// content check (which checks it), so that the two never read a text differently.
//
// The format: commands apart by two blanks ("  "); a command is its name, a blank, then
// "--name value" pairs apart by one blank. A value ends at the next blank; one that begins with
// "(" ends at the next ")" instead and may hold blanks (no nesting: the first ")" ends it), and
// the reader goes on right after that ")". Every ")" is removed from a value.
//
// The reader never reads past the end of the text: a text that ends right after the command name
// gives no arguments, and one that ends right after an argument name leaves that name dangling
// (no argument is made of it).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CommandText {
public:
    struct Command {
        std::string name;
        std::vector<std::pair<std::string, std::string>> args;
        // An argument name at the very end, with no value after it; empty when there is none.
        std::string dangling;
    };

    // The pieces of a text between two-blank separators, in order, empty ones included.
    static std::vector<std::string_view> Split(std::string_view text);
    // One command's name and arguments.
    static Command Read(std::string_view piece);
    // The text split at each separator; empty pieces are kept.
    static std::vector<std::string> Change2StringArray(std::string_view text, char separator);
    // A decimal integer with an optional sign, within 32 bits, and nothing else.
    static bool ParseInt(std::string_view text, int32_t& out);
};
