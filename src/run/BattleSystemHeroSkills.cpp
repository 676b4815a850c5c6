// The battle system's hero skills: the four slot skills, configuration-table skills with their
// passive rows and groups, and the blessings and genes applied once per hero.
#include <algorithm>
#include <string>

#include "battle/Battlefield.h"
#include "battle/SkillData.h"
#include "battle/SkillGroup.h"
#include "config/Bless.h"
#include "config/ConfigSystem.h"
#include "config/Gene.h"
#include "config/Skill.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/Role.h"
#include "platform/base/Log.h"
#include "platform/stats/StatSet.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "run/KelvaroUnit.h"
#include "run/UnitOriginScope.h"

namespace {

// The hero's record is the Role stored under id 1. Callers test the result for null.
std::shared_ptr<Server::Role> HeroRole() {
    return Server::DataMgr::Get<Server::Role>(1);
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// --- Slot skills --------------------------------------------------------------------------------

bool BattleSystem::UseSkillIsPlayer(std::int32_t index) {
    IUnit* hero = Player();
    if (_battlefield == nullptr || !_battlefield->IsStart() || hero == nullptr)
        return false;
    return _battlefield->TryUseSkill(hero, index, false);
}

void BattleSystem::TryPlayerAutoUseSkill() {
    IUnit* hero = Player();
    if (_battlefield == nullptr || !_battlefield->IsStart() || hero == nullptr)
        return;
    // Tries slot 0 alone. The draw event for that slot goes out only if the skill was really used,
    // so a refused attempt does not ask for a new card.
    if (_battlefield->TryUseSkill(hero, 0, true))
        EventDispatcher::Broadcast<EventsType::OnDrawNewSkillCard>(std::int32_t{0});
}

bool BattleSystem::UseSkillByIdIsPlayer(std::int32_t skillId) {
    IUnit* hero = Player();
    if (_battlefield == nullptr || !_battlefield->IsStart() || hero == nullptr)
        return false;
    // The result of the forced use is not passed on: true means that a battle was running and a
    // hero was there to receive the request.
    _battlefield->ForceUseSkill(hero, skillId);
    return true;
}

// Works before the battle has started, as long as the battlefield and hero exist. With no empty
// slot the index is negative and the skill is dropped without a message.
void BattleSystem::AddPlayerSkill(std::int32_t skillId, std::int32_t initLevel) {
    IUnit* hero = Player();
    if (_battlefield == nullptr || hero == nullptr)
        return;
    const std::int32_t slot = hero->SkillGroup()->FindEmptyIndex();
    if (slot >= 0)
        _battlefield->AddSkill(hero, skillId, slot, initLevel);
}

void BattleSystem::ReplacePlayerSkill(std::int32_t replaceSkillId, std::int32_t index,
                                      std::int32_t level) {
    IUnit* hero = Player();
    if (hero == nullptr)
        return;
    // Refresh is called only on a skill that Set hands back; a null result leaves nothing to
    // refresh.
    if (SkillData* skill = hero->SkillGroup()->Set(replaceSkillId, index, level))
        skill->Refresh();
}

// The skill at position i goes into slot i at level 1, whatever level its record holds. Slots
// beyond the end of the list are not touched, so two new skills change slots 0 and 1 alone.
void BattleSystem::PlayerDrawNewSkill(const std::vector<Server::Skill>& newSkills) {
    IUnit* hero = Player();
    if (hero == nullptr)
        return;
    for (size_t i = 0; i < newSkills.size(); ++i) {
        if (SkillData* skill =
                hero->SkillGroup()->Set(newSkills[i].SkillId, static_cast<std::int32_t>(i), 1))
            skill->Refresh();
    }
}

void BattleSystem::RefreshPlayerSkills() {
    IUnit* hero = Player();
    const std::shared_ptr<Server::Role> role = HeroRole();
    if (hero != nullptr && role != nullptr)
        RefreshSkills(hero, role->ListSkill);
}

// Rebuilds the whole group: it is emptied first, then each record is added at its own position and
// level. Use SyncPlayerSkillsLevel when the existing skill objects should stay and just their
// levels change.
void BattleSystem::RefreshSkills(IUnit* unit, const std::vector<Server::Skill>& skills) {
    if (unit == nullptr || _battlefield == nullptr)
        return;
    unit->SkillGroup()->Clear();
    for (size_t i = 0; i < skills.size(); ++i)
        _battlefield->AddSkill(unit, skills[i].SkillId, static_cast<std::int32_t>(i),
                               skills[i].Level);
}

void BattleSystem::SyncPlayerSkillsLevel() {
    IUnit* hero = Player();
    const std::shared_ptr<Server::Role> role = HeroRole();
    if (_battlefield == nullptr || !_battlefield->IsStart() || hero == nullptr || role == nullptr)
        return;
    // Skills are matched by id, not by slot, so a different order in the record does no harm. A
    // recorded skill that the group does not hold is skipped, not added.
    for (const Server::Skill& entry : role->ListSkill) {
        if (SkillData* skill = hero->SkillGroup()->Get(entry.SkillId))
            skill->SetLevel(entry.Level);
    }
}

// Can be called each round: both methods below skip ids already in the role's active lists, so
// just the newly gained blessings and genes take effect.
void BattleSystem::SyncPlayerBuffs() {
    const std::shared_ptr<Server::Role> role = HeroRole();
    if (_battlefield == nullptr || !_battlefield->IsStart() || role == nullptr)
        return;
    ActiveRoleBless(*role);
    ActiveRoleGene(*role);
}

// --- Configuration-table skills -----------------------------------------------------------------

bool BattleSystem::PlayerUseSkill(const QuarnConfig::Skill& skill, bool ignoreBattle,
                                  std::int32_t groupDepth, const std::string& origin) {
    // ignoreBattle waives the need for a started battle, not the need for a battlefield. Blessings
    // and genes pass true.
    if (_battlefield == nullptr || (!_battlefield->IsStart() && !ignoreBattle))
        return false;
    bool result = false;
    if (IUnit* hero = Player()) {
        // The origin is tied to the hero while this one skill is applied. The scope closes before
        // the group is walked, and each group member opens its own with the same origin.
        const UnitOriginScope scope(hero, origin);
        // A passive row is attached to the hero and counts as a success at once; any other row is
        // cast, and the battlefield decides the result.
        if (skill.is_passive() == 1) {
            hero->AddPassiveSkill(&skill);
            result = true;
        } else {
            result = _battlefield->ForceUseSkill(hero, &skill, {});
        }
    }
    // The group is walked whether or not the skill itself succeeded, and its members' results do
    // not alter the returned value. The depth limit ends groups that name each other in a circle:
    // with a limit of 3, rows at depths 0 to 3 open their groups, so the deepest row used is at
    // depth 4.
    if (!skill.group_skill().empty() && groupDepth <= kMaxGroupDepth) {
        for (const std::string& id : skill.group_skill()) {
            if (id.empty())
                continue;
            if (const QuarnConfig::Skill* row = Global::Cfg->GetCfgSkill(id))
                PlayerUseSkill(*row, ignoreBattle, groupDepth + 1, origin);
        }
    }
    return result;
}

bool BattleSystem::PlayerUseMultiSkill(const std::vector<std::string>& skillIds, bool ignoreBattle,
                                       const std::string& origin) {
    if (_battlefield == nullptr || skillIds.empty() || (!_battlefield->IsStart() && !ignoreBattle))
        return false;
    // Each id starts a fresh walk at depth 0 under the same origin. An id without a row is skipped
    // and the rest still run.
    for (const std::string& id : skillIds) {
        const QuarnConfig::Skill* row = Global::Cfg->GetCfgSkill(id);
        if (row == nullptr)
            continue;
        platform::Log::Info("skill_id:" + id);
        PlayerUseSkill(*row, ignoreBattle, 0, origin);
    }
    return false;
}

// Walks the group just as PlayerUseSkill does, with the same depth limit and the origin set around
// each removal, so the two must change together. Unlike use, removal asks for no started battle.
void BattleSystem::PlayerRemoveSkill(const QuarnConfig::Skill& skill, std::int32_t groupDepth,
                                     const std::string& origin) {
    if (IUnit* hero = Player(); hero != nullptr && _battlefield != nullptr) {
        const UnitOriginScope scope(hero, origin);
        _battlefield->ForceRemoveSkill(hero, &skill);
    }
    if (!skill.group_skill().empty() && groupDepth <= kMaxGroupDepth) {
        for (const std::string& id : skill.group_skill()) {
            if (id.empty())
                continue;
            if (const QuarnConfig::Skill* row = Global::Cfg->GetCfgSkill(id))
                PlayerRemoveSkill(*row, groupDepth + 1, origin);
        }
    }
}

// --- Blessings and genes ------------------------------------------------------------------------

void BattleSystem::ActiveRoleBless(Server::Role& role) {
    // Taken first: a blessing's skills could change the record's list under the walk.
    const std::vector<std::string> blessings = role.BlessList;
    // An id listed twice is applied once, because the first pass adds it to ActiveBlessList before
    // the second is tested.
    for (const std::string& id : blessings) {
        if (Contains(role.ActiveBlessList, id))
            continue;
        if (const QuarnConfig::Bless* row = Global::Cfg->GetCfgBless(id))
            PlayerUseMultiSkill(row->skill(), true, "bless:" + id);
        // The id is recorded even when the table has no row for it, so it is not looked up again
        // next time. ActiveRoleGene differs: an unknown gene stays unrecorded and is tried again
        // on the next call.
        role.ActiveBlessList.push_back(id);
    }
}

void BattleSystem::ActiveRoleGene(Server::Role& role) {
    // A copy, for the same reason as the blessings: using a gene's skills could change the
    // record's list during the walk.
    const std::vector<Server::Gene> genes = role.GeneList;
    for (const Server::Gene& gene : genes) {
        const QuarnConfig::Gene* row = Global::Cfg->GetCfgGene(gene.Id);
        platform::Log::Info("Active Gene:" + gene.Id);
        // This test comes after the log line, so skipped genes are logged as well.
        if (row == nullptr || Contains(role.ActiveGeneList, gene.Id))
            continue;
        auto* hero = dynamic_cast<KelvaroUnit*>(Player());
        if (hero != nullptr && !row->skill().empty()) {
            // The levels are written before the skills are used, so that a skill reading its level
            // during use finds it. A gene of level 3 with skill id X passes 3 under the name
            // X_level. Without a stat set this step is skipped, but the skills are still used.
            if (platform::StatSet* stats = hero->CellData().Stats()) {
                for (const std::string& skillId : row->skill())
                    stats->AddOrSet(skillId + "_level", static_cast<float>(gene.Level), 1.0f,
                                    99999.0f);
            }
        }
        PlayerUseMultiSkill(row->skill(), true, "gene:" + gene.Id);
        role.ActiveGeneList.push_back(gene.Id);
    }
}
