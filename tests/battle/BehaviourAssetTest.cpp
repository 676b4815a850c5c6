// The behaviour-asset format: what reads, what is refused and how the refusal is reported, the
// independence of clones, the shipped assets, and the content check of the asset folders.
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "battle/AgainUseSkill.h"
#include "battle/BehaviourAssetCheck.h"
#include "battle/BehaviourAssets.h"
#include "battle/BuffToxinEffect.h"
#include "battle/SkillAttackEffect.h"
#include "battle/SkillDamageEffect.h"
#include "platform/base/Log.h"

namespace {

using Battle::PropertyId;

class BehaviourAssetTest : public BattleTest {};

TEST_F(BehaviourAssetTest, ASkillAssetReadsEveryFieldAndEnumsByNameOrNumber) {
    // The text is parsed directly and no file is read; the path serves to name the asset in a
    // fault.
    BehaviourAssets::Parsed<SkillConfigLogic> parsed = BehaviourAssets::ParseSkill(
        R"({"targetType": "Own", "targetFilter": 12, "targetCount": 2,
            "effects": [{"kind": "Skill.DamageEffect", "isDepthDivision": true}, null],
            "killer": {"kind": "Hook.AgainUseSkill"}, "damager": null,
            "onUsed": {"kind": "Hook.AbnormalStateReBloodSkillUsed", "stateType": 12002},
            "Filter": {"kind": "Hook.UnitFilter", "monsterRoleType": 4}})",
        "Skill/1.json");
    ASSERT_TRUE(parsed.asset) << parsed.fault;
    const SkillConfigLogic& logic = *parsed.asset;
    EXPECT_EQ(logic.targetType, SelectTargetType::Own);
    // Enum fields take the number as well as the name: 12 reads as MinHp here, and 15 as
    // BeHarmBefore in the buff below.
    EXPECT_EQ(logic.targetFilter, SelectTargetFilter::MinHp);
    EXPECT_EQ(logic.targetCount, 2);
    ASSERT_EQ(logic.effects.size(), 2u);
    auto* damage = dynamic_cast<Battle::Skill::Effect::DamageEffect*>(logic.effects[0].get());
    ASSERT_NE(damage, nullptr);
    EXPECT_TRUE(damage->isDepthDivision);
    EXPECT_FALSE(damage->isFrozen);
    // A null entry keeps its place instead of being dropped, so the list has size 2 and the
    // indexes match the asset. Code that walks the effects must expect null pointers.
    EXPECT_EQ(logic.effects[1], nullptr);
    EXPECT_NE(dynamic_cast<AgainUseSkill*>(logic.killer.get()), nullptr);
    EXPECT_EQ(logic.damager, nullptr);
    EXPECT_NE(logic.onUsed, nullptr);
    EXPECT_NE(logic.Filter, nullptr);

    BehaviourAssets::Parsed<BuffConfigData> buff = BehaviourAssets::ParseBuff(
        R"({"triggerTiming": 15, "resetTiming": "RoundStart", "removeTiming": "Immediate",
            "maxTriggerCount": 2, "duration": 1.5, "isDisposable": true, "triggerIntervalTime": 3,
            "conditions": [{"kind": "Condition.EnemyCount", "count": 2}],
            "effects": [{"kind": "Buff.ReBloodEffect", "value": 5, "isPer": true}],
            "toggleCondition": {"kind": "Condition.EnemyCount"}})",
        "Buffs/77.json", "77");
    ASSERT_TRUE(buff.asset) << buff.fault;
    EXPECT_EQ(buff.asset->triggerTiming, EventType::BeHarmBefore);
    EXPECT_EQ(buff.asset->resetTiming, EventType::RoundStart);
    EXPECT_EQ(buff.asset->removeTiming, EventType::Immediate);
    EXPECT_EQ(buff.asset->maxTriggerCount, 2);
    EXPECT_EQ(buff.asset->duration, 1.5f);
    EXPECT_TRUE(buff.asset->isDisposable);
    // A whole number is accepted for a float field. The reverse is refused: the fault table below
    // rejects 1.5 for targetCount.
    EXPECT_EQ(buff.asset->triggerIntervalTime, 3.0f);
    EXPECT_EQ(buff.asset->conditions.size(), 1u);
    EXPECT_EQ(buff.asset->effects.size(), 1u);
    EXPECT_NE(buff.asset->toggleCondition, nullptr);
    // The id comes from the third argument, the asset's name, not from the JSON text.
    EXPECT_EQ(buff.asset->Id(), 77);
}

TEST_F(BehaviourAssetTest, AFaultyAssetIsNotCreatedAndItsFaultNamesFileKindAndField) {
    // An asset text and the complete fault expected for it. The comparison is exact, so changing
    // the wording of a message means changing it here too.
    struct Case {
        const char* text;
        const char* fault;
    };
    // A fault gives the file, then the slot with its zero-based index, then the kind in brackets
    // once it is known, then the field. Kinds are matched in full, so "DamageEffect" without its
    // prefix is unknown. One bad entry refuses the whole asset, even when the entry before it is
    // good.
    const Case skills[] = {
        {R"({"effects": [{"kind": "Skill.Nope"}]})",
         R"(Skill/1.json effects[0]: unknown kind "Skill.Nope")"},
        {R"({"effects": [{"kind": "DamageEffect"}]})",
         R"(Skill/1.json effects[0]: unknown kind "DamageEffect")"},
        {R"({"effects": [{"kind": "Skill.DamageEffect"}, {"kind": "Skill.DamageEffect",
            "isFoo": true}]})",
         R"(Skill/1.json effects[1] (Skill.DamageEffect): unknown field "isFoo")"},
        {R"({"targetCont": 2})", R"(Skill/1.json: unknown field "targetCont")"},
        {R"({"killer": {"kind": "Buff.ToxinEffect"}})",
         R"(Skill/1.json killer (Buff.ToxinEffect): the kind is not a killer hook)"},
        {R"({"targetType": "Enemies"})",
         R"(Skill/1.json: field "targetType" "Enemies" names no SelectTargetType)"},
        {R"({"targetCount": 1.5})", R"(Skill/1.json: field "targetCount" must be a whole number)"},
        {R"({"effects": [{"isFrozen": true}]})", R"(Skill/1.json effects[0]: has no "kind")"},
        {R"({"effects": {"kind": "Skill.DamageEffect"}})",
         R"(Skill/1.json: field "effects" must be a list)"},
        {R"({"onUsed": {"kind": "Hook.AbnormalStateReBloodSkillUsed", "stateType": "Poison"}})",
         R"(Skill/1.json onUsed (Hook.AbnormalStateReBloodSkillUsed): field "stateType" )"
         R"("Poison" names no AbnormalStateType)"},
        {R"([])", R"(Skill/1.json: the asset must be a JSON object)"},
        {R"({"effects": [)", R"(Skill/1.json: the file is not valid JSON)"},
    };
    for (const Case& c : skills) {
        BehaviourAssets::Parsed<SkillConfigLogic> parsed =
            BehaviourAssets::ParseSkill(c.text, "Skill/1.json");
        // No partly read asset is handed out: a fault always goes with an empty asset in these
        // cases.
        EXPECT_FALSE(parsed.asset) << c.text;
        EXPECT_EQ(parsed.fault, c.fault);
    }
    // A kind that exists but does not fit its slot gets its own message, distinct from an unknown
    // kind. A number that matches no enum value is refused just like an unknown name.
    const Case buffs[] = {
        {R"({"effects": [{"kind": "Buff.ToxinEffect", "cont": 1}]})",
         R"(Buffs/7.json effects[0] (Buff.ToxinEffect): unknown field "cont")"},
        {R"({"effects": [{"kind": "Skill.DamageEffect"}]})",
         R"(Buffs/7.json effects[0] (Skill.DamageEffect): the kind is not a buff effect)"},
        {R"({"toggleCondition": {"kind": "Buff.ReBloodEffect"}})",
         R"(Buffs/7.json toggleCondition (Buff.ReBloodEffect): the kind is not a condition)"},
        {R"({"triggerTiming": 99})",
         R"(Buffs/7.json: field "triggerTiming" 99 names no EventType)"},
    };
    for (const Case& c : buffs) {
        EXPECT_EQ(BehaviourAssets::ParseBuff(c.text, "Buffs/7.json", "7").fault, c.fault);
    }
}

TEST_F(BehaviourAssetTest, AFaultyAssetFileIsLoggedOnceAndGivesNoSkillOrBuff) {
    // Must come before WriteAsset, which writes under the current asset root; without it the
    // faulty file would land in the shipped assets.
    UseAssetFolder();
    WriteAsset("Buffs/7.json", R"({"effects": [{"kind": "Buff.ToxinEffect", "cont": 1}]})");
    FakeUnit& hero = Unit(CampType::Player, "hero");
    // Capturing starts before the first load, as the fault is logged on that load alone.
    platform::Log::Capture log;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(hero.BuffGroup()->AddBuff(7, "x", 1, 0), nullptr);
    EXPECT_EQ(BehaviourAssets::Buff(7), nullptr);
    EXPECT_TRUE(log.Contains(
        platform::LogLevel::Error,
        R"(Buffs/7.json effects[0] (Buff.ToxinEffect): unknown field "cont")"));
    // Three lookups, two through AddBuff and one direct, give a single error: the failed load is
    // remembered and not tried again.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
}

// The toxin effect counts inside itself, so each unit needs its own copy. After frame 1 the first
// unit is at 1; after frame 2 the first is at 2 and the second at 1. One shared effect would show
// 3 for both.
TEST_F(BehaviourAssetTest, ClonesShareNoStateAndKeepWhatTheyWriteAcrossUses) {
    FakeUnit& first = Unit(CampType::Player, "first", 1000.0f);
    FakeUnit& second = Unit(CampType::Player, "second", 1000.0f);
    // Frame ticks the units only in a running round; without this the counts would stay at 0.
    battle.StartRound();
    battle.AddAbnormalState(AbnormalStateType::Toxin, &first, 0.0f, 5);
    Frame(1.0f);
    battle.AddAbnormalState(AbnormalStateType::Toxin, &second, 0.0f, 5);
    Frame(1.0f);
    const auto count = [](const BuffData* buff) {
        // Casting to a reference throws if the effect is of another kind, so a changed asset fails
        // the test instead of being misread.
        return dynamic_cast<Battle::Buff::ToxinEffect&>(*buff->ConfigLogic()->effects[0]).count;
    };
    EXPECT_EQ(count(first.BuffGroup()->Get(12002)), 2);
    EXPECT_EQ(count(second.BuffGroup()->Get(12002)), 1);
    // The loaded asset serves as the pattern for the clones. Anything written into it would carry
    // over to buffs added later, so its count must still be 0.
    const BuffConfigData* asset = BehaviourAssets::Buff(12002);
    EXPECT_EQ(dynamic_cast<Battle::Buff::ToxinEffect&>(*asset->effects[0]).count, 0);
    EXPECT_NE(asset->effects[0].get(),
              first.BuffGroup()->Get(12002)->ConfigLogic()->effects[0].get());
}

class SkillCloneTest : public SkillTest {};

TEST_F(SkillCloneTest, EachSkillKeepsItsOwnEffectStateAndTheAssetKeepsNone) {
    // The number of attacks is the argument plus the rate for each level above the first: 2 + 1 x
    // 0 = 2 at level 1 and 2 + 1 x 2 = 4 at level 3.
    WriteRows({{.id = 1001, .args = {2}, .upgradeArgRate = {1}}});
    WriteSkill(1001, R"({"targetFilter": "Self", "effects": [{"kind": "Skill.AttackEffect"}]})");
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& monster = Unit(CampType::Enemy, "monster", 1000.0f);
    battle.AddSkill(&hero, 1001, 0, 1);
    battle.AddSkill(&hero, 1001, 0, 1);
    std::shared_ptr<SkillData> strong = hero.SkillGroup()->CreateSingleSkill(1001, 3);
    battle.StartRound();
    battle.UseSkill(&hero, strong);
    EXPECT_EQ(monster.effects.size(), 4u) << "2 + 1 x 2 attacks at level 3";
    // One monster, four entries: the releaser lists a target once per hit and does not merge
    // duplicates.
    EXPECT_EQ(Names(battle.SkillReleaser().Targets()).size(), 4u) << "the attacks' hits";

    const auto attackCount = [](const SkillData* skill) {
        return dynamic_cast<Battle::Skill::Effect::AttackEffect&>(*skill->ConfigLogic()->effects[0])
            .attackCount;
    };
    EXPECT_EQ(attackCount(strong.get()), 4);
    // The level 3 skill has the same id, yet its use left this skill's effect untouched.
    EXPECT_EQ(attackCount(hero.SkillGroup()->GetByIndex(0)), 0);
    // After this use the count is 2, from the skill's own level. The 4 of the other skill must
    // neither leak in here nor be overwritten.
    battle.UseSkill(&hero, hero.SkillGroup()->Share(0));
    EXPECT_EQ(attackCount(hero.SkillGroup()->GetByIndex(0)), 2);
    EXPECT_EQ(attackCount(strong.get()), 4) << "kept since its own use";
    EXPECT_EQ(dynamic_cast<Battle::Skill::Effect::AttackEffect&>(
                  *BehaviourAssets::Skill(1001)->effects[0])
                  .attackCount,
              0);
}

// No folder of its own is set, so the shipped files are read. The ids listed must load; the
// content check then covers the rest of the folders, including files that belong to no id.
TEST_F(BehaviourAssetTest, EveryShippedAssetReads) {
    for (int id = 12001; id <= 12008; ++id) EXPECT_NE(BehaviourAssets::Buff(id), nullptr) << id;
    for (int id : {10000, 10005}) EXPECT_NE(BehaviourAssets::Skill(id), nullptr) << id;
    EXPECT_TRUE(BehaviourAssetCheck::Run().empty());
}

TEST_F(BehaviourAssetTest, TheContentCheckReportsEveryFaultyOrOrphanAsset) {
    UseAssetFolder();
    WriteAsset("TextAsset/Config/CfgSkill.txt", "1={\"id\": 1, \"args\": [50]}\n");
    WriteAsset("Skill/1.json", R"({"effects": [{"kind": "Skill.DamageEffect"}]})");
    WriteAsset("Skill/2.json", "{}");
    // This skill has no CfgSkill row either, but just its fault is reported: the row check passes
    // over assets that could not be read.
    WriteAsset("Skill/3.json", R"({"effects": [{"kind": "Skill.DamageEffect", "x": 1}]})");
    WriteAsset("Skill/fire.json", "{}");
    WriteAsset("Skill/notes.txt", "not an asset");
    // Stops one short on purpose: 12008 is the abnormal state whose missing asset has to be
    // reported.
    for (int id = 12001; id <= 12007; ++id) {
        WriteAsset("Buffs/" + std::to_string(id) + ".json", "{}");
    }
    WriteAsset("Buffs/9.json", R"({"effects": [{"kind": "Buff.Nope"}]})");

    std::vector<std::string> lines;
    for (const ContentIssue& issue : BehaviourAssetCheck::Run()) lines.push_back(issue.Text());
    // The order is part of the check. Skills come before buffs, and in each folder the faults of
    // the files themselves come before what is found by comparing ids, which is why Skill/2.json
    // follows Skill/3.json and Skill/fire.json.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"(Skill/3.json effects[0] (Skill.DamageEffect): unknown field "x")",
                         "Skill/fire.json: the file name is not an id",
                         "Skill/2.json: the skill has no CfgSkill row",
                         R"(Buffs/9.json effects[0]: unknown kind "Buff.Nope")",
                         "Buffs/12008.json: the asset of the abnormal state Backlight is missing",
                     }));
}

}  // namespace
