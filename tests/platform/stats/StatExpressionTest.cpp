/*
 * Checks the expression language of the stats by evaluating short texts against two small stat
 * sets. Plain names read the first set and the "target:" prefix reads the second, which is given
 * other values so that a mix-up shows. Texts are compiled through a shared store and then
 * evaluated; values, conditions, blank and malformed input, nesting depth and that sharing are
 * covered in turn.
 */
#include <gtest/gtest.h>

#include <string>

#include "StatsFixture.h"
#include "platform/base/Log.h"
#include "platform/stats/StatExpression.h"

namespace {

using namespace platform;

constexpr const char* kTwoStats = R"({"stats": [
    {"name": "Attack", "value": 10}, {"name": "Hp", "value": 50}, {"name": "Low", "value": 0.25}
]})";

class StatExpressionTest : public StatsTestBase {
protected:
    void SetUp() override {
        StatsTestBase::SetUp();
        _first = Make(kTwoStats);
        _second = Make(kTwoStats);
        // With 4 against 10 and 0 against 50, a name read from the wrong set changes the result.
        Set(*_second, "Attack", 4);
        Set(*_second, "Hp", 0);
    }
    std::unique_ptr<StatSet> _first;
    std::unique_ptr<StatSet> _second;
};

TEST_F(StatExpressionTest, ValuesOverOneAndTwoSets) {
    struct Case {
        const char* text;
        float value;
    };
    // "1<2==1" is 1 because < binds tighter than ==, and "-1||0" is 0 because only values above
    // zero count as true. round takes halves to the even number, 2.5 to 2 and 3.5 to 4. Unknown
    // names and divisions by zero give 0 instead of an error.
    const Case cases[] = {
        {"42", 42},
        {"2.5e1", 25},
        {".5", 0.5f},
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"10-4-3", 3},
        {"10/4", 2.5f},
        {"7%3", 1},
        {"-Attack+3", -7},
        {"+Attack", 10},
        {"Attack*1.5", 15},
        {" Hp / 2 ", 25},
        {"target:Attack", 4},
        {"Attack-target:Attack", 6},
        {"Attack>5", 1},
        {"Attack<5", 0},
        {"Attack>=10", 1},
        {"Attack<=9.5", 0},
        {"Attack==10", 1},
        {"Attack!=10", 0},
        {"1<2==1", 1},
        {"1&&0", 0},
        {"1&&2", 1},
        {"0||target:Hp", 0},
        {"0||Attack", 1},
        {"-1||0", 0},
        {"!0", 1},
        {"!Attack", 0},
        {"!target:Hp", 1},
        {"1+1>1&&2<3", 1},
        {"min(Attack,target:Attack)", 4},
        {"max(1, 2)", 2},
        {"abs(-3)", 3},
        {"floor(2.7)", 2},
        {"floor(-2.5)", -3},
        {"ceil(2.1)", 3},
        {"round(2.5)", 2},
        {"round(3.5)", 4},
        {"round(-0.4)", 0},
        {"max(min(Hp,20),abs(-30))", 30},
        {"Hp/Attack<0.3", 0},
        {"target:Hp/target:Attack<0.3", 1},
        {"Nope", 0},
        {"Nope+1", 1},
        {"target:Nope", 0},
        {"Attack/0", 0},
        {"Attack%0", 0},
        {"Attack/(Hp-50)", 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(StatExpression::Evaluate(c.text, _first.get(), _second.get()), c.value)
            << c.text;
        EXPECT_FLOAT_EQ(_first->Evaluate(c.text, _second.get()), c.value) << c.text;
    }
}

TEST_F(StatExpressionTest, ConditionsAreMetAboveZero) {
    struct Case {
        const char* text;
        bool met;
    };
    // "Low-0.25" is not met: 0.25 has an exact binary form, so the difference is exactly 0.
    const Case cases[] = {
        {"1", true},   {"0.01", true},      {"0", false},
        {"-1", false}, {"Attack>5", true},  {"target:Attack>5", false},
        {"Low", true}, {"Low-0.25", false}, {"target:Hp", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(_first->IsMet(c.text, _second.get()), c.met) << c.text;
}

TEST_F(StatExpressionTest, TargetWithoutASecondSetReadsZero) {
    EXPECT_FLOAT_EQ(_first->Evaluate("target:Attack"), 0);
    EXPECT_FLOAT_EQ(_first->Evaluate("Attack+target:Attack"), 10);
    EXPECT_FALSE(_first->IsMet("target:Attack"));
    EXPECT_FLOAT_EQ(StatExpression::Evaluate("Attack", nullptr), 0);
}

TEST_F(StatExpressionTest, EmptyTextIsZeroAndMet) {
    for (const char* text : {"", "   ", "\t\n"}) {
        // Blank text is the exception to the above-zero rule: its value is 0, yet it is met, so a
        // condition left blank blocks nothing.
        EXPECT_FLOAT_EQ(_first->Evaluate(text, _second.get()), 0) << '"' << text << '"';
        EXPECT_TRUE(_first->IsMet(text, _second.get())) << '"' << text << '"';
        EXPECT_TRUE(StatExpression::Get(text).IsBlank());
    }
}

TEST_F(StatExpressionTest, MalformedTextIsZeroNotMetAndLogsOnce) {
    const char* cases[] = {
        "1+",       "(1",       "1)",      "Attack.Hp", "owner.Attack", "foo(1)",
        "min(1)",   "abs(1,2)", "max(1,2", "1 2",       "target:",      "target:1",
        "enemy:Hp", "$",        "1..2",    "3Attack",   "*2",           "Attack=1",
        "!=1",      "&&1",      "1|0",     "()",        "Attack(1)",    "round()",
    };
    for (const char* text : cases) {
        Log::Capture capture;
        EXPECT_FLOAT_EQ(_first->Evaluate(text, _second.get()), 0) << text;
        EXPECT_FALSE(_first->IsMet(text, _second.get())) << text;
        EXPECT_FLOAT_EQ(StatExpression::Evaluate(text, _first.get()), 0) << text;
        // Three evaluations come before this count, so the warning belongs to the first compile
        // and the stored failure is reused silently. A text listed twice would log nothing the
        // second time and fail here.
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << text;
        EXPECT_FALSE(StatExpression::Get(text).IsValid()) << text;
        EXPECT_FALSE(StatExpression::Get(text).Error().empty()) << text;
    }
}

TEST_F(StatExpressionTest, DeepNestingIsRefusedNotCrashed) {
    std::string deep(5000, '(');
    deep += "1";
    deep += std::string(5000, ')');
    Log::Capture capture;
    EXPECT_FALSE(StatExpression::Get(deep).IsValid());
    EXPECT_FLOAT_EQ(_first->Evaluate(deep), 0);

    // Signs nest without any parentheses, so the depth limit has to cover them as well.
    std::string unary(5000, '-');
    unary += "1";
    EXPECT_FALSE(StatExpression::Get(unary).IsValid());

    // 40 levels must still work, 1 plus 40 times 1 being 41, so the limit lies somewhere between
    // that and 5000.
    std::string nested = "1";
    for (int i = 0; i < 40; ++i)
        nested = "(" + nested + "+1)";
    EXPECT_FLOAT_EQ(_first->Evaluate(nested), 41);
}

TEST_F(StatExpressionTest, EachTextIsCompiledOnce) {
    const StatExpression& a = StatExpression::Get("Attack*2");
    const StatExpression& b = StatExpression::Get(std::string("Attack*") + "2");
    EXPECT_EQ(&a, &b);
    EXPECT_FLOAT_EQ(a.Evaluate(_first.get()), 20);
    const auto names = StatExpression("Attack+target:Hp*Attack").Names();
    // Names keep their order and their repeats, so Attack is counted twice. The flag is true for a
    // name read from the target.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], std::make_pair(std::string("Attack"), false));
    EXPECT_EQ(names[1], std::make_pair(std::string("Hp"), true));
}

}  // namespace
