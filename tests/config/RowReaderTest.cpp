// The strict reading rules, shown on the skill row (the deepest one): which values fit which
// field, how numbers convert, what the errors say, and that lists are allocated once.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/ConfigFormatError.h"
#include "config/ParseJson.h"
#include "config/Skill.h"

namespace {

using namespace QuarnConfig;

// A row that reads without error; the tests take a fresh copy and damage one part. The list
// lengths matter: three group_skill entries, two triggers and two effects make paths such as
// group_skill[2], trigger[1] and effect[1] reachable, so shortening a list breaks the cases that
// index into it.
constexpr const char* kSkillRow = R"json({
    "id": "skill_fire",
    "group_skill": ["skill_burn", "skill_smoke", "skill_ash"],
    "des": "造成火焰伤害",
    "is_passive": 2,
    "cooldown": 1.5,
    "passive_lifetime": 0,
    "passive_lifecount": 0,
    "rare": 3,
    "use_point": true,
    "slot_point": 2,
    "slot_weight": 10,
    "trigger": [
        {"trigger": "on_hit", "rate": 50, "condition": ""},
        {"trigger": "on_round_start", "rate": 100, "condition": "owner.hp>0"}
    ],
    "effect": [
        {"type": "add,Gold", "search_target": {"target": 1, "target_state": "all", "count": 1},
         "value": "10", "life_time": 0, "time_stackable": false, "reset_time_on_add": false,
         "state_id": "", "state_count": "", "max_layer": 0},
        {"type": "hit", "search_target": {"target": 2, "target_state": "random", "count": 2},
         "value": "owner.attack", "life_time": 0, "time_stackable": false,
         "reset_time_on_add": false, "state_id": "", "state_count": "", "max_layer": 1}
    ]
})json";

// Parses the text anew on every call, so an edit made for one case can't leak into the next.
JsonNode SkillRow() {
    return ParseJson(kSkillRow);
}

// Turns the outcome into text for comparison: the message of a ConfigFormatError, or an empty
// string when the row was read. No case expects an empty message, so a bad row that is accepted
// shows up as a mismatch. An exception of another type is not caught here and fails the test.
std::string FailureOf(const JsonNode& row) {
    try {
        Skill::DeserializeSkill(row);
    } catch (const ConfigFormatError& error) {
        return error.what();
    }
    return "";
}

// One way to damage a good row. The edit changes the row in place, and the message is compared
// whole, so it must carry the full field path as well as the wording.
struct BadSkill {
    const char* description;
    std::function<void(JsonNode&)> edit;
    const char* message;
};

TEST(RowReaderTest, WrongRowsFailAtTheFirstBadFieldWithItsPath) {
    const std::vector<BadSkill> cases = {
        {"missing key, never read by the game", [](JsonNode& r) { r.erase("cooldown"); },
         "cooldown: missing, expected a number"},
        {"key in another case",
         [](JsonNode& r) {
             // Both steps are needed: the value is still there under "Rare" while "rare" is gone,
             // so the error shows that keys are matched by exact case.
             r["Rare"] = 3;
             r.erase("rare");
         },
         "rare: missing, expected a number"},
        {"text for a number", [](JsonNode& r) { r["slot_point"] = "5"; },
         "slot_point: expected a number, found a string"},
        {"text for a float", [](JsonNode& r) { r["cooldown"] = "1.5"; },
         "cooldown: expected a number, found a string"},
        {"boolean for an integer", [](JsonNode& r) { r["is_passive"] = true; },
         "is_passive: expected a number, found a boolean"},
        {"number for a boolean", [](JsonNode& r) { r["use_point"] = 1; },
         "use_point: expected a boolean, found a number"},
        {"number for text", [](JsonNode& r) { r["id"] = 5; },
         "id: expected a string, found a number"},
        {"null for text", [](JsonNode& r) { r["des"] = nullptr; },
         "des: expected a string, found null"},
        {"null for a list", [](JsonNode& r) { r["trigger"] = nullptr; },
         "trigger: expected an array, found null"},
        {"object for a list", [](JsonNode& r) { r["group_skill"] = JsonNode::object(); },
         "group_skill: expected an array, found an object"},
        {"number inside a text list", [](JsonNode& r) { r["group_skill"][2] = 7; },
         "group_skill[2]: expected a string, found a number"},
        {"string inside a record list", [](JsonNode& r) { r["trigger"][1] = "on_hit"; },
         "trigger[1]: expected an object, found a string"},
        {"null inside a record list", [](JsonNode& r) { r["effect"][0] = nullptr; },
         "effect[0]: expected an object, found null"},
        {"field of a listed record", [](JsonNode& r) { r["trigger"][0]["rate"] = "50"; },
         "trigger[0].rate: expected a number, found a string"},
        {"nested record missing", [](JsonNode& r) { r["effect"][1].erase("search_target"); },
         "effect[1].search_target: missing, expected an object"},
        {"field of a nested record",
         [](JsonNode& r) { r["effect"][1]["search_target"]["count"] = false; },
         "effect[1].search_target.count: expected a number, found a boolean"},
        {"two faults: the first in field order wins",
         [](JsonNode& r) {
             // The edit touches effect before des, yet des is the one reported. Reading follows
             // the order of the fields and stops at the first fault, whatever order the damage was
             // done in.
             r.erase("effect");
             r["des"] = 0;
         },
         "des: expected a string, found a number"},
        {"integer beyond 32 bits", [](JsonNode& r) { r["rare"] = 3000000000u; },
         "rare: expected a 32-bit integer, found 3000000000"},
        {"integer below 32 bits", [](JsonNode& r) { r["rare"] = -2147483649LL; },
         "rare: expected a 32-bit integer, found -2147483649"},
        {"fraction beyond 32 bits", [](JsonNode& r) { r["slot_weight"] = 1e10; },
         "slot_weight: expected a 32-bit integer, found 10000000000.0"},
        {"float beyond its range", [](JsonNode& r) { r["cooldown"] = 1e39; },
         "cooldown: expected a 32-bit float, found 1e+39"},
    };
    // The range cases sit just outside or far beyond a 32-bit integer, -2147483648 to 2147483647:
    // -2147483649 is one too low. A number out of range is refused with its value in the message;
    // it is neither wrapped nor clamped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        JsonNode row = SkillRow();
        c.edit(row);
        EXPECT_EQ(FailureOf(row), c.message);
    }
}

// The shape of the whole row is checked like that of a field, and the wording matches that of a
// nested record. An array is refused even when its one element looks like a row.
TEST(RowReaderTest, RowsThatAreNotObjectsFailLikeAMissingKey) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"("skill_fire")", "expected an object, found a string"},
        {"7", "expected an object, found a number"},
        {"true", "expected an object, found a boolean"},
        {"[]", "expected an object, found an array"},
        {R"([{"id": "skill_fire"}])", "expected an object, found an array"},
        {"null", "expected an object, found null"},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        try {
            Skill::DeserializeSkill(ParseJson(json));
            // Reached when nothing was thrown. ADD_FAILURE records the failure and lets the loop
            // go on, so the remaining cases still run.
            ADD_FAILURE() << "read a row that is not an object";
        } catch (const ConfigFormatError& error) {
            // The fault is in the row itself, so there is no field to name and the message has no
            // path in front.
            EXPECT_EQ(error.FieldPath(), "");
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST(RowReaderTest, ExtraKeysAreIgnored) {
    JsonNode row = SkillRow();
    // The printed form before the edits is the reference for the comparison at the end.
    const std::string plain = Skill::DeserializeSkill(row)->ToString();
    // Text under "Rare" would be a type error if it were taken for rare, so this also guards the
    // exact-case rule. The other two extras put a null at the top level and a list inside a nested
    // record.
    row["Rare"] = "SSR";
    row["note"] = nullptr;
    row["effect"][0]["unused"] = {1, 2};
    EXPECT_EQ(Skill::DeserializeSkill(row)->ToString(), plain);
}

// The fraction is dropped before the range is checked. So 2147483647.9 becomes 2147483647 and
// fits, although the number itself lies above the maximum, while 3000000000 is refused. Dropping
// moves toward zero: -7.9 gives -7, not -8, and -0.5 gives 0.
TEST(RowReaderTest, IntegersTruncateTowardZero) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    const std::vector<std::pair<const char*, std::int32_t>> cases = {
        {"7", 7},
        {"7.0", 7},
        {"7.9", 7},
        {"-7.9", -7},
        {"2.9", 2},
        {"-2.9", -2},
        {"-0.5", 0},
        {"1e2", 100},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"2147483647.9", kMax},
        {"-2147483648.9", kMin},
    };
    for (const auto& [number, expected] : cases) {
        SCOPED_TRACE(number);
        JsonNode row = SkillRow();
        // Going through the parser keeps the kind of number: 7 is stored as an integer but 7.0 and
        // 1e2 as floating point, so both conversions are covered.
        row["rare"] = ParseJson(number);
        row["group_skill"] = JsonNode::array();
        // The same number goes into a listed record, to show that the rule holds below the top
        // level too.
        row["trigger"][0]["rate"] = ParseJson(number);
        auto skill = Skill::DeserializeSkill(row);
        EXPECT_EQ(skill->rare(), expected);
        EXPECT_EQ(skill->trigger()[0].rate(), expected);
    }
}

// 16777217 is 2^24 + 1, which a float can't hold, so it becomes 16777216. 1e-50 is smaller than
// the smallest float above zero and becomes 0 without an error. Precision may be lost, but
// magnitude may not: 3.4028235e38 gives the largest float, while 1e39 is refused.
TEST(RowReaderTest, FloatsRoundToTheNearestFloat) {
    const std::vector<std::pair<const char*, float>> cases = {
        {"0.1", 0.1f},
        {"2", 2.0f},
        {"-3.75", -3.75f},
        {"16777217", 16777216.0f},
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"1e-50", 0.0f},
    };
    for (const auto& [number, expected] : cases) {
        SCOPED_TRACE(number);
        JsonNode row = SkillRow();
        row["cooldown"] = ParseJson(number);
        // Exact equality is meant here: the result must be the very float the compiler makes of
        // the literal, not one close to it.
        EXPECT_EQ(Skill::DeserializeSkill(row)->cooldown(), expected);
    }
}

TEST(RowReaderTest, ListsKeepJsonOrderAndAreAllocatedOnceAtTheirLength) {
    auto skill = Skill::DeserializeSkill(SkillRow());
    EXPECT_EQ(skill->group_skill(),
              (std::vector<std::string>{"skill_burn", "skill_smoke", "skill_ash"}));
    // A capacity equal to the length shows that the space was reserved up front. The list of three
    // tells the most: a vector that doubles as it grows would pass through 1 and 2 and end at 4,
    // whereas a list of two would end at 2 either way.
    EXPECT_EQ(skill->group_skill().capacity(), 3u);
    // ASSERT rather than EXPECT, because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(skill->trigger().size(), 2u);
    EXPECT_EQ(skill->trigger().capacity(), 2u);
    EXPECT_EQ(skill->trigger()[1].trigger(), "on_round_start");
    EXPECT_EQ(skill->effect().capacity(), 2u);
    EXPECT_EQ(skill->effect()[1].search_target().target_state(), "random");

    JsonNode row = SkillRow();
    // An empty array is a valid list and gives an empty vector, unlike null or a missing key,
    // which are refused.
    row["group_skill"] = JsonNode::array();
    row["trigger"] = JsonNode::array();
    auto empty = Skill::DeserializeSkill(row);
    EXPECT_TRUE(empty->group_skill().empty());
    EXPECT_TRUE(empty->trigger().empty());
}

TEST(RowReaderTest, ErrorsGainContextOnTheWayOut) {
    // The path grows from the inside out: the error starts with the innermost field, and each
    // enclosing record puts its own name in front, joined by a dot. Swapping the two calls would
    // give search_target.effect[1].count.
    ConfigFormatError error("count", "expected a number, found a string");
    error.NestUnder("search_target");
    error.NestUnder("effect[1]");
    EXPECT_EQ(error.FieldPath(), "effect[1].search_target.count");
    // Context is also put in front, but joined by a colon and a space, so the table, added last,
    // comes first in the message. Problem() still returns the bare text without path or context.
    error.AddContext("row 3 (id \"skill_fire\")");
    error.AddContext("tbskill");
    EXPECT_STREQ(error.what(),
                 "tbskill: row 3 (id \"skill_fire\"): effect[1].search_target.count: expected a "
                 "number, found a string");
    EXPECT_EQ(error.Problem(), "expected a number, found a string");
}

TEST(RowReaderTest, ParseJsonReadsWholeTextsAndRefusesBrokenOnes) {
    EXPECT_EQ(ParseJson(R"([{"a": 1}, {"a": 2}])").size(), 2u);
    EXPECT_EQ(ParseJson("\xEF\xBB\xBF[]").size(), 0u);  // byte-order mark from an editor
    // In a raw string the backslash reaches the parser untouched, so it is the parser that turns
    // the escape into the UTF-8 bytes of the character.
    EXPECT_EQ(ParseJson(R"("\u706b")").get<std::string>(), "火");
    // A comma after the last element, a comment after the value and an empty text are all errors.
    // The empty text does not turn into null.
    EXPECT_THROW(ParseJson(R"([{"a": 1},])"), nlohmann::json::parse_error);
    EXPECT_THROW(ParseJson("[1] // note"), nlohmann::json::parse_error);
    EXPECT_THROW(ParseJson(""), nlohmann::json::parse_error);
}

}  // namespace
