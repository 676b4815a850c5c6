// The hero skill record's level arithmetic: the growing argument, the upgraded values and their
// rounding, and the description with and without a colour.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/CfgSkill.h"
#include "core/FormatError.h"

namespace {

// Takes optional lists because a missing list and an empty one behave differently: a missing args
// list leaves the text unformatted, an empty one gives an empty text.
CfgSkill Skill(std::optional<std::vector<float>> args, std::optional<std::vector<float>> rates,
               std::string describe = "", bool isUpgrade = true) {
    CfgSkill skill;
    skill.args = std::move(args);
    skill.upgradeArgRate = std::move(rates);
    skill.describe = std::move(describe);
    skill.isUpgrade = isUpgrade;
    return skill;
}

TEST(CfgSkillTest, DescriptionsGrowWithTheLevelAndColourTheGrowingArgument) {
    CfgSkill skill =
        Skill(std::vector<float>{10, 20}, std::vector<float>{0, 1.5f}, "造成{0}点伤害，额外{1}点");
    // Growth counts the levels above the first: 20 + 1.5 * (3 - 1) = 23. The first argument has
    // rate 0 and stays 10.
    EXPECT_EQ(skill.GetDescribe(3), "造成10点伤害，额外23点");
    // With a colour, the growing argument is wrapped in the tag, and the other one is written with
    // two decimals.
    EXPECT_EQ(skill.GetDescribe(3, "00FF00"), "造成10.00点伤害，额外<color=#00FF00>23</color>点");
    EXPECT_EQ(skill.GetDescribe(1), "造成10点伤害，额外20点");

    CfgSkill formatted = Skill(std::vector<float>{12.5f}, std::nullopt, "{0:F1}%");
    EXPECT_EQ(formatted.GetDescribe(1), "12.5%") << "the placeholder's own format applies";
}

// One to three arguments are formatted. An empty list or a fourth argument gives an empty text,
// and a placeholder beyond the arguments raises FormatError.
TEST(CfgSkillTest, DescriptionsOfArgumentListsOfEveryLength) {
    EXPECT_EQ(Skill(std::nullopt, std::nullopt, "{0} stays").GetDescribe(1), "{0} stays")
        << "without args the text is not formatted";
    EXPECT_EQ(Skill(std::vector<float>{}, std::nullopt, "x").GetDescribe(1), "");
    EXPECT_EQ(Skill(std::vector<float>{1, 2, 3}, std::nullopt, "{0}{1}{2}").GetDescribe(1), "123");
    EXPECT_EQ(Skill(std::vector<float>{1, 2, 3, 4}, std::nullopt, "{0}").GetDescribe(1), "");
    EXPECT_THROW(Skill(std::vector<float>{1}, std::nullopt, "{1}").GetDescribe(1), FormatError);
}

TEST(CfgSkillTest, UpgradedArgumentsRoundToTwoDecimalsWithHalvesToEven) {
    // 0.625 and 0.375 are exact in binary, so these are true halves: 62.5 goes to 62 and 37.5 to
    // 38. Rounding halves up would give 0.63 for the first.
    CfgSkill skill = Skill(std::vector<float>{0.625f, 0.375f, 10}, std::vector<float>{0, 0, 0.25f});
    EXPECT_FLOAT_EQ(skill.GetUpgradeArg(0, 1), 0.62f);
    EXPECT_FLOAT_EQ(skill.GetUpgradeArg(1, 1), 0.38f);
    // 10 + 0.25 * (5 - 1) = 11.
    EXPECT_FLOAT_EQ(skill.GetUpgradeArg(2, 5), 11.0f);
    EXPECT_FLOAT_EQ(skill.GetUpgradeArg(3, 5), 0.0f) << "past the arguments";
    EXPECT_FLOAT_EQ(skill.GetUpgradeArg(-1, 5), 0.0f);

    // The rate of 1 is ignored because isUpgrade is false, so level 9 equals level 1; rounding
    // still applies.
    CfgSkill fixed = Skill(std::vector<float>{3.14159f}, std::vector<float>{1}, "", false);
    EXPECT_FLOAT_EQ(fixed.GetUpgradeArg(0, 1), 3.14f);
    EXPECT_FLOAT_EQ(fixed.GetUpgradeArg(0, 9), 3.14f) << "a skill that does not upgrade";

    CfgSkill shortRates = Skill(std::vector<float>{1, 2}, std::vector<float>{1});
    EXPECT_FLOAT_EQ(shortRates.GetUpgradeArg(1, 9), 2.0f) << "no rate for that argument";
    EXPECT_FLOAT_EQ(Skill(std::nullopt, std::nullopt).GetUpgradeArg(0, 1), 0.0f);
}

TEST(CfgSkillTest, TheGrowingArgumentIsTheFirstWithAPositiveRateAndIsKept) {
    CfgSkill skill = Skill(std::vector<float>{1, 2, 3}, std::vector<float>{0, -1, 2});
    EXPECT_EQ(skill.ArgIndex(), 2);
    // A new search would now find index 0. Changing the rates after an index was found therefore
    // has no effect on that record.
    skill.upgradeArgRate = std::vector<float>{5, 0, 0};
    EXPECT_EQ(skill.ArgIndex(), 2) << "found once, then kept";

    CfgSkill none = Skill(std::vector<float>{1}, std::vector<float>{0});
    EXPECT_EQ(none.ArgIndex(), -1);
    none.upgradeArgRate = std::vector<float>{3};
    EXPECT_EQ(none.ArgIndex(), 0) << "-1 is not kept, so the search runs again";
    EXPECT_EQ(Skill(std::vector<float>{1}, std::nullopt).ArgIndex(), -1);
}

}  // namespace
