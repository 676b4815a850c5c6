/*
 * Turns expression text into a postfix program in one pass, without building a tree. Each level of
 * precedence is one method, from Or (loosest) through And, Equality, Relation, Sum and Product to
 * Unary and Primary; each calls the next tighter one for its operands and emits its operator after
 * them. Primary goes back to Or for parentheses and call arguments. The first error stays in
 * _error and stops the loops and Emit, and Compile then drops the partial program.
 */
#include "platform/stats/StatExpressionParser.h"

#include <cctype>
#include <charconv>
#include <cstddef>

#include "platform/stats/StatNames.h"

namespace platform {

namespace {

using Op = StatExpression::Op;
using Instr = StatExpression::Instr;

bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

class Parser {
public:
    Parser(std::string_view text, std::vector<Instr>& code) : _text(text), _code(code) {}

    // One Or call reads the whole expression, and text left behind it is an error: "2 3" fails at
    // character 3.
    bool Run(std::string& error) {
        Or();
        SkipSpace();
        if (_error.empty() && _pos < _text.size())
            Fail("unexpected text");
        error = _error;
        return _error.empty();
    }

private:
    void Fail(const std::string& why) {
        if (_error.empty())
            _error = why + " at character " + std::to_string(_pos + 1);
    }
    bool Failed() const { return !_error.empty(); }

    void SkipSpace() {
        while (_pos < _text.size() && std::isspace(static_cast<unsigned char>(_text[_pos])))
            ++_pos;
    }
    // Consumes the operator when it comes next.
    bool Take(std::string_view op) {
        SkipSpace();
        // At the end of the text substr gives an empty view, which matches no operator.
        if (_text.substr(_pos, op.size()) != op)
            return false;
        _pos += op.size();
        return true;
    }
    bool Peek(std::string_view op) {
        SkipSpace();
        return _text.substr(_pos, op.size()) == op;
    }

    void Emit(Op op, int32_t name = -1, double number = 0.0) {
        if (Failed())
            return;  // the program is dropped anyway
        switch (op) {
            case Op::Number:
            case Op::First:
            case Op::Second:
                _code.push_back(Instr{op, StatExpression::Arg::Stack, name, number});
                // An operand counts as a push even if an operator later folds it in, so _stack may
                // run above what Evaluate needs but not below it.
                ++_stack;
                break;
            case Op::Neg:
            case Op::Not:
            case Op::Abs:
            case Op::Floor:
            case Op::Ceil:
            case Op::Round:
                _code.push_back(Instr{op, StatExpression::Arg::Stack, name, number});
                break;
            default: {
                // A right-hand side that compiled to one operand is that operand alone (anything
                // larger ends in an operator), so the operator can carry it.
                Instr& last = _code.back();
                // For "Hp*2" the code holds First Hp, Number 2; Mul turns the last entry into Mul
                // carrying 2, leaving two instructions instead of three. The new arg is derived
                // from the old op, so it is set before op is overwritten.
                if (last.op == Op::Number || last.op == Op::First || last.op == Op::Second) {
                    last.arg = last.op == Op::Number  ? StatExpression::Arg::Number
                               : last.op == Op::First ? StatExpression::Arg::First
                                                      : StatExpression::Arg::Second;
                    last.op = op;
                } else {
                    _code.push_back(Instr{op, StatExpression::Arg::Stack, name, number});
                }
                --_stack;
                break;
            }
        }
        if (_stack > StatExpression::kMaxStack)
            Fail("the expression is too deep");
    }

    // The grammar recurses through Or and Unary, and both enter here, so this bounds the call
    // depth. A bare name uses 2 levels and each parenthesis around it 2 more: 63 nested
    // parentheses reach 128 and a 64th fails. The failing path leaves _depth raised, which no
    // longer matters once an error is set.
    bool Enter() {
        if (++_depth > StatExpressionParser::kMaxDepth) {
            Fail("the expression nests too deep");
            return false;
        }
        return true;
    }

    void Or() {
        if (!Enter())
            return;
        And();
        while (!Failed() && Take("||")) {
            And();
            Emit(Op::Or);
        }
        --_depth;
    }
    void And() {
        Equality();
        while (!Failed() && Take("&&")) {
            Equality();
            Emit(Op::And);
        }
    }
    void Equality() {
        Relation();
        while (!Failed()) {
            if (Take("==")) {
                Relation();
                Emit(Op::Eq);
            } else if (Take("!=")) {
                Relation();
                Emit(Op::Ne);
            } else {
                break;
            }
        }
    }
    void Relation() {
        Sum();
        while (!Failed()) {
            // The two-character operators are tried first; otherwise "<=" would be taken as "<"
            // with a stray "=" after it. Comparisons group to the left, so "3 > 2 > 1" becomes 1 >
            // 1 and gives 0.
            if (Take("<=")) {
                Sum();
                Emit(Op::Le);
            } else if (Take(">=")) {
                Sum();
                Emit(Op::Ge);
            } else if (Take("<")) {
                Sum();
                Emit(Op::Lt);
            } else if (Take(">")) {
                Sum();
                Emit(Op::Gt);
            } else {
                break;
            }
        }
    }
    // The loop groups to the left: "10-4-3" emits 10, Sub carrying 4, Sub carrying 3, and gives 3.
    void Sum() {
        Product();
        while (!Failed()) {
            if (Take("+")) {
                Product();
                Emit(Op::Add);
            } else if (Take("-")) {
                Product();
                Emit(Op::Sub);
            } else {
                break;
            }
        }
    }
    void Product() {
        Unary();
        while (!Failed()) {
            if (Take("*")) {
                Unary();
                Emit(Op::Mul);
            } else if (Take("/")) {
                Unary();
                Emit(Op::Div);
            } else if (Take("%")) {
                Unary();
                Emit(Op::Mod);
            } else {
                break;
            }
        }
    }
    void Unary() {
        if (!Enter())
            return;
        // A sign binds tighter than the binary operators: "-2*3" becomes Number 2, Neg, Mul
        // carrying 3.
        if (Take("-")) {
            Unary();
            Emit(Op::Neg);
        } else if (Peek("!=")) {
            // Without this case "!" would be taken off a "!=" that lacks a left side, and the
            // error would point at the "=".
            Fail("unexpected operator");
        } else if (Take("!")) {
            Unary();
            Emit(Op::Not);
        } else if (Take("+")) {
            Unary();
        } else {
            Primary();
        }
        --_depth;
    }

    void Primary() {
        SkipSpace();
        if (_pos >= _text.size()) {
            Fail("a value is missing");
            return;
        }
        const char c = _text[_pos];
        if (Take("(")) {
            Or();
            if (!Failed() && !Take(")"))
                Fail("a ')' is missing");
            return;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            Number();
            return;
        }
        if (IsNameStart(c)) {
            NameOrCall();
            return;
        }
        Fail("unexpected character");
    }

    void Number() {
        const char* begin = _text.data() + _pos;
        const char* end = _text.data() + _text.size();
        double value = 0.0;
        // from_chars ignores the locale, so the decimal mark is a point everywhere. It stops at
        // the first character it cannot use: "1e" reads as 1, and the "e" left over is refused
        // below.
        auto [ptr, ec] = std::from_chars(begin, end, value);
        if (ec != std::errc() || ptr == begin) {
            Fail("a number does not read");
            return;
        }
        _pos += static_cast<size_t>(ptr - begin);
        if (_pos < _text.size() && IsNameChar(_text[_pos])) {
            Fail("a number runs into a name");
            return;
        }
        Emit(Op::Number, -1, value);
    }

    std::string_view Name() {
        const size_t start = _pos;
        while (_pos < _text.size() && IsNameChar(_text[_pos]))
            ++_pos;
        return _text.substr(start, _pos - start);
    }

    void NameOrCall() {
        const std::string_view name = Name();
        // The colon must touch the name on both sides, as no spaces are skipped here, while a "("
        // may follow after spaces because Peek skips them. A bare "target" is an ordinary stat of
        // the first set.
        if (_pos < _text.size() && _text[_pos] == ':') {
            if (name != "target") {
                Fail("only \"target:\" may prefix a name");
                return;
            }
            ++_pos;
            if (_pos >= _text.size() || !IsNameStart(_text[_pos])) {
                Fail("a name must follow \"target:\"");
                return;
            }
            const std::string_view stat = Name();
            NoDot();
            Emit(Op::Second, StatNames::Intern(stat));
            return;
        }
        if (Peek("(")) {
            Call(name);
            return;
        }
        NoDot();
        // Intern would run before Emit could refuse, and ids are permanent, so a name that NoDot
        // rejected must not get that far.
        if (!Failed())
            Emit(Op::First, StatNames::Intern(name));
    }

    // "owner.Attack" is the unit's spelling, rewritten before it reaches us; a dot left in a name
    // is a content fault, not a name.
    void NoDot() {
        if (_pos < _text.size() && _text[_pos] == '.')
            Fail("a name holds a '.'");
    }

    // Each argument is a full expression read by Or. Min and Max are emitted like binary
    // operators, so "min(Hp, 5)" is First Hp, then Min carrying 5; the others work on the top
    // value in place.
    void Call(std::string_view name) {
        int arity = 0;
        Op op = Op::Abs;
        if (name == "min") {
            op = Op::Min, arity = 2;
        } else if (name == "max") {
            op = Op::Max, arity = 2;
        } else if (name == "abs") {
            op = Op::Abs, arity = 1;
        } else if (name == "floor") {
            op = Op::Floor, arity = 1;
        } else if (name == "ceil") {
            op = Op::Ceil, arity = 1;
        } else if (name == "round") {
            op = Op::Round, arity = 1;
        } else {
            Fail("unknown function \"" + std::string(name) + "\"");
            return;
        }
        Take("(");
        for (int i = 0; i < arity && !Failed(); ++i) {
            // "min(1)" fails here on the missing comma, while "min(1,2,3)" fails below, where the
            // closing parenthesis is expected.
            if (i > 0 && !Take(",")) {
                Fail("\"" + std::string(name) + "\" takes " + std::to_string(arity) + " arguments");
                return;
            }
            Or();
        }
        if (Failed())
            return;
        if (!Take(")")) {
            Fail("a ')' is missing after the arguments of \"" + std::string(name) + "\"");
            return;
        }
        Emit(op);
    }

    std::string_view _text;
    std::vector<Instr>& _code;
    size_t _pos = 0;
    int _depth = 0;
    int _stack = 0;
    std::string _error;
};

}  // namespace

bool StatExpressionParser::Compile(std::string_view text, std::vector<Instr>& code,
                                   std::string& error) {
    code.clear();
    Parser parser(text, code);
    if (parser.Run(error))
        return true;
    // A failed parse can leave half a program behind, and Evaluate relies on a whole one.
    code.clear();
    return false;
}

}  // namespace platform
