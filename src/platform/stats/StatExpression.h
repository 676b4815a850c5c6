// A compiled expression over the stats of one set, or of two (the language of effect values,
// derived stats, bounds, regeneration rates and content conditions). Our own closed grammar; no
// text is ever handed to anything that could run it.
//
//   numbers      12, 0.5, 1e3
//   names        Attack         a stat of the first set
//                target:Hp      a stat of the second set
//   operators    + - * / %      (unary - + !), < <= > >= == != giving 1 or 0, && || on "above 0"
//   functions    min(a, b)  max(a, b)  abs(x)  floor(x)  ceil(x)  round(x)   (round: half to even)
//   parentheses
//
// Reading rules: an unknown name, or "target:" without a second set, reads 0; division or
// remainder by zero gives 0. Blank text is 0 as a number and met as a condition. A malformed text
// is 0 and not met; through Get it logs once.
//
// Get parses each distinct text once and keeps it for the life of the process (until
// ResetForTests); evaluating a compiled expression allocates nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class StatSet;

class StatExpression {
public:
    // Compiles the text on its own, without the cache and without logging.
    explicit StatExpression(std::string_view text);

    // The cached compilation of the text; a malformed text logs once, on its first sight.
    static const StatExpression& Get(std::string_view text);
    static float Evaluate(std::string_view text, const StatSet* first,
                          const StatSet* second = nullptr);
    static bool IsMet(std::string_view text, const StatSet* first, const StatSet* second = nullptr);

    float Evaluate(const StatSet* first, const StatSet* second = nullptr) const;
    // Met when the value is above 0; a blank text is met, a malformed one is not.
    bool IsMet(const StatSet* first, const StatSet* second = nullptr) const;

    const std::string& Text() const { return _text; }
    bool IsBlank() const { return _blank; }
    bool IsValid() const { return _valid; }
    // Why a malformed text does not parse; empty when it does.
    const std::string& Error() const { return _error; }
    // Every stat name the text reads, with whether it reads the second set, in text order.
    std::vector<std::pair<std::string, bool>> Names() const;

    static void ResetForTests();

    enum class Op : uint8_t {
        Number,
        First,
        Second,
        Neg,
        Not,
        Add,
        Sub,
        Mul,
        Div,
        Mod,
        Lt,
        Le,
        Gt,
        Ge,
        Eq,
        Ne,
        And,
        Or,
        Min,
        Max,
        Abs,
        Floor,
        Ceil,
        Round
    };
    // Where a binary operator finds its right-hand value: on the stack, or, when that value is a
    // single number or stat, in the instruction itself (one dispatch fewer per operand).
    enum class Arg : uint8_t { Stack, Number, First, Second };
    struct Instr {
        Op op;
        Arg arg;
        int32_t name;  // a stat name id (StatNames) for First and Second
        double number;
    };
    // The deepest value stack a compiled text may need.
    static constexpr int kMaxStack = 64;

private:
    std::string _text;
    std::vector<Instr> _code;
    std::string _error;
    bool _blank = true;
    bool _valid = true;
};

}  // namespace platform
