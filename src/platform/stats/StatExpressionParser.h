// The compiler behind StatExpression (detail header of platform/stats): a recursive-descent
// parser that turns a text into a postfix program. Nesting deeper than kMaxDepth (a level of
// parentheses counts two), a program needing more than StatExpression::kMaxStack values, or any
// text left over is an error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/stats/StatExpression.h"

namespace platform {

class StatExpressionParser {
public:
    static constexpr int kMaxDepth = 128;

    // True and the program, or false and why.
    static bool Compile(std::string_view text, std::vector<StatExpression::Instr>& code,
                        std::string& error);
};

}  // namespace platform
