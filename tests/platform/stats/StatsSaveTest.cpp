/*
 * Saves stat sets to bytes and loads them into others, checking what is restored, what is reported
 * and what is refused. Hero builds a set with changed values, run-time stats and several effects,
 * and its stream is loaded into a fresh figure. Comparing one Save with another proves that a
 * refused load left the set alone. Broken streams are made by cutting or altering a good one, or
 * are built by hand on a small header.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "StatsFixture.h"
#include "platform/base/Log.h"

namespace {

using namespace platform;

class StatsSaveTest : public StatsTestBase {
protected:
    // A hero as a fight leaves it: values, run-time stats and effects of several origins.
    std::unique_ptr<StatSet> Hero() {
        auto hero = Figure();
        Set(*hero, "Attack", 40);
        // Order matters for two pairs. Hp is clamped to a maximum that follows HpMax, so HpMax
        // comes first; AttackSpeedReal is derived from AttackSpeed, so writing 1.25 over a base of
        // 1 leaves an offset of 0.25.
        Set(*hero, "HpMax", 300);
        Set(*hero, "Hp", 250);
        Set(*hero, "AttackSpeed", 1);
        Set(*hero, "AttackSpeedReal", 1.25f);
        hero->AddOrSet("passive_ps_round_heal", 1, 0, 99999);
        hero->AddOrSet("st_hp_s_level", 3, 1, 99999);
        hero->AddEffect("st_attack_s_0", hero.get(), "item:12");
        hero->AddEffect("st_attack_s_0", hero.get(), "bless_01");
        hero->AddEffect("st_hp_m_0", hero.get());
        hero->Find("Hp")->SetRegenEnabled(false);
        return hero;
    }
};

TEST_F(StatsSaveTest, ARoundTripRestoresValuesRunTimeStatsAndEffects) {
    auto hero = Hero();
    const std::vector<uint8_t> bytes = hero->Save();
    auto loaded = Figure();
    loaded->AddEffect("sk_battle_cry_0", loaded.get());  // replaced, not given back on top
    ASSERT_TRUE(loaded->Load(bytes));

    EXPECT_FLOAT_EQ(loaded->Read("Attack"), 40);
    // Two effects of 5 each. The 15 of the effect present before the load is neither added, giving
    // 25, nor taken back from the loaded value, giving -5.
    EXPECT_FLOAT_EQ(loaded->Read("AttackP"), 10);
    EXPECT_FLOAT_EQ(loaded->Read("HpMaxReal"), 345);
    EXPECT_FLOAT_EQ(loaded->Read("Hp"), 250);
    EXPECT_FLOAT_EQ(loaded->Read("AttackSpeedReal"), 1.25f);
    EXPECT_FALSE(loaded->Find("Hp")->RegenEnabled());
    const Stat* passive = loaded->Find("passive_ps_round_heal");
    ASSERT_NE(passive, nullptr);
    EXPECT_TRUE(passive->IsRunTime());
    EXPECT_FLOAT_EQ(passive->Value(), 1);
    EXPECT_FLOAT_EQ(passive->Max(), 99999);
    EXPECT_FLOAT_EQ(loaded->Find("st_hp_s_level")->Min(), 1);
    ASSERT_EQ(loaded->EffectCount(), 3);
    EXPECT_EQ(loaded->Effects()[0].origin, "item:12");
    EXPECT_EQ(loaded->Effects()[1].origin, "bless_01");
    EXPECT_EQ(loaded->Effects()[2].origin, "");
    EXPECT_EQ(loaded->Save(), bytes);

    // The derived stat still follows its formula with the saved offset.
    Set(*loaded, "AttackSpeed", 2);
    EXPECT_FLOAT_EQ(loaded->Read("AttackSpeedReal"), 2.25f);
    // Removing one origin leaves the other's and gives back exactly what was given.
    EXPECT_EQ(loaded->RemoveEffect("st_attack_s_0", "item:12"), 1);
    EXPECT_FLOAT_EQ(loaded->Read("AttackP"), 5);
    EXPECT_EQ(loaded->RemoveEffect("st_hp_m_0"), 1);
    EXPECT_FLOAT_EQ(loaded->Read("HpMaxP"), 0);
    EXPECT_FLOAT_EQ(loaded->Read("HpMaxReal"), 300);
    EXPECT_FLOAT_EQ(loaded->Read("Hp"), 250);
}

TEST_F(StatsSaveTest, ALoadReportsTheNewHealthOnly) {
    auto hero = Hero();
    const std::vector<uint8_t> bytes = hero->Save();
    auto loaded = Figure();
    int changes = 0;
    int modifies = 0;
    float last = -1;
    loaded->AddOnHealthChange([&](float v) { ++changes, last = v; });
    loaded->AddOnHealthGetModify([&](float) { ++modifies; });
    ASSERT_TRUE(loaded->Load(bytes));
    // A load counts as a new value and not as damage or healing, so the change is reported once
    // and no modification is.
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(last, 250);
    EXPECT_EQ(modifies, 0);
}

TEST_F(StatsSaveTest, BrokenStreamsLoadNothingAndAnswerFalse) {
    const std::vector<uint8_t> bytes = Hero()->Save();
    auto target = Figure();
    Set(*target, "Attack", 9);
    target->AddEffect("sk_battle_cry_0", target.get(), "card");
    const std::vector<uint8_t> before = target->Save();

    // Besides the answer and the warning, a refusal must leave the target's bytes as they were.
    // This rules out taking over the front part of a stream before its error is found.
    auto refused = [&](const std::vector<uint8_t>& stream, const char* what) {
        Log::Capture capture;
        EXPECT_FALSE(target->Load(stream)) << what;
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "do not load")) << what;
        EXPECT_EQ(target->Save(), before) << what;
    };

    // Every length short of the whole is tried, zero included, so a cut inside or between fields
    // must be noticed.
    for (size_t length = 0; length < bytes.size(); ++length)
        refused(std::vector<uint8_t>(bytes.begin(), bytes.begin() + length), "truncated");

    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    refused(longer, "a byte left over");

    std::vector<uint8_t> foreign = bytes;
    foreign[0] = 'P';
    refused(foreign, "foreign magic");
    refused({0x89, 'P', 'N', 'G', 13, 10, 26, 10}, "a picture");
    std::vector<uint8_t> version = bytes;
    version[4] = 2;
    refused(version, "another version");

    // Counts are written lowest byte first: 4097 is 0x1001 and becomes 01 10 00 00.
    auto header = [](uint32_t stats) {
        std::vector<uint8_t> out = {'K', 'S', 'T', 'S', 1, 0};
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(stats >> (8 * i)));
        return out;
    };
    std::vector<uint8_t> many = header(4097);
    // Filler follows so that the count is what gets refused, and not simply a lack of bytes.
    many.resize(many.size() + 4097 * 7 + 4, 0);
    refused(many, "too many stats");
    std::vector<uint8_t> lying = header(1000);
    lying.resize(lying.size() + 100, 0);
    refused(lying, "a count beyond the bytes");
    std::vector<uint8_t> effects = header(0);
    for (uint32_t v : {1025u}) {
        for (int i = 0; i < 4; ++i)
            effects.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    effects.resize(effects.size() + 1025 * 5, 0);
    refused(effects, "too many effects");
    std::vector<uint8_t> text = header(1);
    text.insert(text.end(), {0xFF, 0xFF, 'H', 'p'});
    refused(text, "a text past the end");
    // Comparisons with NaN are false, so such a bound could not clamp any value and has to be
    // stopped at the load.
    std::vector<uint8_t> nan = header(1);
    nan.insert(nan.end(), {2, 0, 'H', 'p', 4, 0, 0, 0x80, 0x3F, 0, 0, 0xC0, 0x7F, 0, 0, 0, 0});
    refused(nan, "a range that is not a number");
}

TEST_F(StatsSaveTest, UnknownNamesAreSkipped) {
    auto old = Make(R"({"stats": [{"name": "Attack", "value": 33}, {"name": "Retired", "value": 5}],
        "effects": [{"name": "Gone", "changes": [{"op": "lasting", "stat": "Retired", "value": "1"}]},
                    {"name": "st_attack_s_0", "changes": [
                        {"op": "lasting", "stat": "Retired", "value": "2"},
                        {"op": "lasting", "stat": "Attack", "value": "4"}]}]})");
    old->AddEffect("Gone", old.get());
    old->AddEffect("st_attack_s_0", old.get(), "x");
    auto figure = Figure();
    ASSERT_TRUE(figure->Load(old->Save()));
    // 33 plus the 4 that the effect gave. Its change to the unknown stat is dropped, while the
    // effect itself stays.
    EXPECT_FLOAT_EQ(figure->Read("Attack"), 37);
    EXPECT_EQ(figure->Find("Retired"), nullptr);
    ASSERT_EQ(figure->EffectCount(), 1);
    // Gives back the 4 saved with the effect, not the amount that the figure's own effect of that
    // name would give.
    figure->RemoveEffect("st_attack_s_0", "x");
    EXPECT_FLOAT_EQ(figure->Read("Attack"), 33);
}

}  // namespace
