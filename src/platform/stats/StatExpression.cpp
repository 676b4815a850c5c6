/*
 * Runs the postfix programs that StatExpressionParser builds. The static calls go through Get,
 * which finds or compiles a text in a process-wide cache, and then run the member of the same name
 * on the result. Operands are numbers held in the program or stats read by name id from the sets.
 * Each run keeps its values in a local array, so one expression can be evaluated while another is
 * under way.
 */
#include "platform/stats/StatExpression.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/stats/StatExpressionParser.h"
#include "platform/stats/StatNames.h"
#include "platform/stats/StatSet.h"

namespace platform {

namespace {

// is_transparent, here and in std::equal_to<>, lets find take a string_view, so looking up a known
// text builds no std::string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using Cache =
    std::unordered_map<std::string, std::unique_ptr<StatExpression>, TextHash, std::equal_to<>>;

// The map owns each expression through a unique_ptr, so a rehash moves only pointers and
// references handed out by Get hold until ResetForTests.
Cache& GetCache() {
    static Cache cache;
    return cache;
}

bool IsBlankText(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Negative values and NaN count as false, so !(-1) gives 1 and -1 && 1 gives 0.
bool Truth(double v) {
    return v > 0.0;
}

}  // namespace

StatExpression::StatExpression(std::string_view text) : _text(text) {
    _blank = IsBlankText(text);
    // Blank text keeps _valid true with an empty program, so IsBlank is what tells it from a
    // compiled one.
    if (_blank)
        return;
    _valid = StatExpressionParser::Compile(text, _code, _error);
}

const StatExpression& StatExpression::Get(std::string_view text) {
    Cache& cache = GetCache();
    auto it = cache.find(text);
    if (it != cache.end())
        return *it->second;
    auto compiled = std::make_unique<StatExpression>(text);
    if (!compiled->IsValid()) {
        Log::Warning("Stats: the expression \"" + std::string(text) +
                     "\" does not parse: " + compiled->Error());
    }
    // The reference is taken before the pointer moves into the map; the object stays where it is
    // on the heap. Malformed texts are stored as well, so their warning comes once.
    const StatExpression& result = *compiled;
    cache.emplace(std::string(text), std::move(compiled));
    return result;
}

float StatExpression::Evaluate(std::string_view text, const StatSet* first, const StatSet* second) {
    return Get(text).Evaluate(first, second);
}

bool StatExpression::IsMet(std::string_view text, const StatSet* first, const StatSet* second) {
    return Get(text).IsMet(first, second);
}

// An operand pushes one value, and a binary operator leaves one value in place of two. "2+3*4" is
// stored as Number 2, Number 3, Mul carrying 4, Add: the stack goes 2, then 2 3, then 2 12, then
// 14. The array is not checked for overflow here because the parser refuses programs that need
// more than kMaxStack values.
float StatExpression::Evaluate(const StatSet* first, const StatSet* second) const {
    if (_blank || !_valid)
        return 0.0f;
    double stack[kMaxStack];
    int top = 0;
    // The right-hand value of a binary operator: carried by the instruction, or popped.
    auto rhs = [&](const Instr& in) -> double {
        switch (in.arg) {
            case Arg::Number:
                return in.number;
            case Arg::First:
                return first != nullptr ? first->ReadById(in.name) : 0.0;
            case Arg::Second:
                return second != nullptr ? second->ReadById(in.name) : 0.0;
            case Arg::Stack:
                break;
        }
        // Popping lowers top, so the operators call rhs first and only then touch stack[top - 1],
        // which by that time is the left-hand value.
        return stack[--top];
    };
    for (const Instr& in : _code) {
        switch (in.op) {
            case Op::Number:
                stack[top++] = in.number;
                break;
            case Op::First:
                stack[top++] = first != nullptr ? first->ReadById(in.name) : 0.0;
                break;
            case Op::Second:
                stack[top++] = second != nullptr ? second->ReadById(in.name) : 0.0;
                break;
            case Op::Neg:
                stack[top - 1] = -stack[top - 1];
                break;
            case Op::Not:
                stack[top - 1] = Truth(stack[top - 1]) ? 0.0 : 1.0;
                break;
            case Op::Abs:
                stack[top - 1] = std::fabs(stack[top - 1]);
                break;
            case Op::Floor:
                stack[top - 1] = std::floor(stack[top - 1]);
                break;
            case Op::Ceil:
                stack[top - 1] = std::ceil(stack[top - 1]);
                break;
            case Op::Round:
                // The default rounding mode: half to even, as the damage rounding.
                stack[top - 1] = std::nearbyint(stack[top - 1]);
                break;
            case Op::Add: {
                const double b = rhs(in);
                stack[top - 1] += b;
                break;
            }
            case Op::Sub: {
                const double b = rhs(in);
                stack[top - 1] -= b;
                break;
            }
            case Op::Mul: {
                const double b = rhs(in);
                stack[top - 1] *= b;
                break;
            }
            case Op::Div: {
                const double b = rhs(in);
                stack[top - 1] = b == 0.0 ? 0.0 : stack[top - 1] / b;
                break;
            }
            case Op::Mod: {
                const double b = rhs(in);
                // fmod keeps the sign of the left side: -7 % 3 gives -1, not 2.
                stack[top - 1] = b == 0.0 ? 0.0 : std::fmod(stack[top - 1], b);
                break;
            }
            case Op::Lt: {
                const double b = rhs(in);
                stack[top - 1] = stack[top - 1] < b ? 1.0 : 0.0;
                break;
            }
            case Op::Le: {
                const double b = rhs(in);
                stack[top - 1] = stack[top - 1] <= b ? 1.0 : 0.0;
                break;
            }
            case Op::Gt: {
                const double b = rhs(in);
                stack[top - 1] = stack[top - 1] > b ? 1.0 : 0.0;
                break;
            }
            case Op::Ge: {
                const double b = rhs(in);
                stack[top - 1] = stack[top - 1] >= b ? 1.0 : 0.0;
                break;
            }
            case Op::Eq: {
                const double b = rhs(in);
                stack[top - 1] = stack[top - 1] == b ? 1.0 : 0.0;
                break;
            }
            case Op::Ne: {
                const double b = rhs(in);
                stack[top - 1] = stack[top - 1] != b ? 1.0 : 0.0;
                break;
            }
            case Op::And: {
                const double b = rhs(in);
                // Both sides are already computed when this runs, so && does not skip its right
                // side.
                stack[top - 1] = Truth(stack[top - 1]) && Truth(b) ? 1.0 : 0.0;
                break;
            }
            case Op::Or: {
                const double b = rhs(in);
                stack[top - 1] = Truth(stack[top - 1]) || Truth(b) ? 1.0 : 0.0;
                break;
            }
            case Op::Min: {
                const double b = rhs(in);
                stack[top - 1] = std::fmin(stack[top - 1], b);
                break;
            }
            case Op::Max: {
                const double b = rhs(in);
                stack[top - 1] = std::fmax(stack[top - 1], b);
                break;
            }
        }
    }
    // A complete program leaves exactly one value. A NaN or infinite double is given as 0.
    const double result = top == 1 ? stack[0] : 0.0;
    return std::isfinite(result) ? static_cast<float>(result) : 0.0f;
}

bool StatExpression::IsMet(const StatSet* first, const StatSet* second) const {
    if (_blank)
        return true;
    if (!_valid)
        return false;
    return Evaluate(first, second) > 0.0f;
}

std::vector<std::pair<std::string, bool>> StatExpression::Names() const {
    std::vector<std::pair<std::string, bool>> names;
    // A stat read sits in its own instruction or, once folded, in the arg of the operator that
    // took it, so both fields are checked. "Hp - target:Def" is First Hp, then Sub carrying Second
    // Def, and gives Hp with false and Def with true. A name read twice is listed twice.
    for (const Instr& in : _code) {
        if (in.op == Op::First || in.arg == Arg::First)
            names.emplace_back(StatNames::Name(in.name), false);
        else if (in.op == Op::Second || in.arg == Arg::Second)
            names.emplace_back(StatNames::Name(in.name), true);
    }
    return names;
}

void StatExpression::ResetForTests() {
    // Destroys the cached expressions, so references kept from Get must not be used afterwards.
    GetCache().clear();
}

}  // namespace platform
