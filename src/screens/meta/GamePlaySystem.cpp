/*
 * Creates heirs, carries gene bonuses into a run and describes the family line's bonuses. An heir
 * is built in a fixed order: race, starting skill, inherited blessing, then spouse, whose blessing
 * depends on the inherited one. Saved data is read afresh through the data interfaces on each
 * call, and rows come from two separate configuration managers. Missing rows or systems are mostly
 * logged and skipped, so a partial result is still usable.
 */
#include "screens/meta/GamePlaySystem.h"

#include <algorithm>

#include "config/Bless.h"
#include "config/CfgGenealogy.h"
#include "config/CfgGenerateName.h"
#include "config/ConfigManager.h"
#include "config/Gene.h"
#include "config/QuarnConfigManager.h"
#include "core/Global.h"
#include "core/StringHelper.h"
#include "data/DataMgr.h"
#include "data/GeneInterface.h"
#include "data/GenealogyInterface.h"
#include "data/RoleInterface.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "run/BattleSystem.h"
#include "ui/UIPanelType.h"
#include "ui/UISystem.h"

namespace {

using Server::DataMgr;
using Server::Role;

// Gives a random index into a list of count elements. The upper bound is exclusive, and callers
// rule out an empty list first because zero would leave no valid index.
std::int32_t Pick(std::size_t count) {
    return platform::Random::Range(0, static_cast<std::int32_t>(count));
}

bool Lists(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

const QuarnConfig::Tables& Tables() {
    return QuarnConfigManager::GetInst().GetTables();
}

}  // namespace

GamePlaySystem::GamePlaySystem()
    : RoleRaceName{{1, "人族"}, {2, "精灵"}, {4, "兽人"}},
      RoleRaceColors{{1, "ffcc00"}, {2, "53de00"}, {4, "ea4029"}},
      SkillRaceColors{
          {0, "#ff8578"}, {1, "#d7ff96"}, {2, "#d78bff"}, {3, "#7ee5ff"}, {4, "#ffe062"}} {}

// The pointer refers to the string inside this system's constant map, so it stays valid as long as
// the system does. An unknown quality gives null, which the caller must handle.
const std::string* GamePlaySystem::SkillQualityColour(std::int32_t quality) const {
    const auto found = SkillRaceColors.find(quality);
    return found == SkillRaceColors.end() ? nullptr : &found->second;
}

void GamePlaySystem::JumpBattle() {
    const std::shared_ptr<Role> hero = DataMgr::Get<Role>(1);
    // The condition groups as (hero exists and is dead), so a missing hero also leads to the
    // battle screen.
    const UIPanelType next =
        hero != nullptr && hero->IsDeath ? UIPanelType::Inherit : UIPanelType::Battle;
    if (Global::UI == nullptr) {
        platform::Log::Error("GamePlaySystem.JumpBattle: the UI system is not registered");
        return;
    }
    Global::UI->OpenPanel(next);
}

std::vector<std::shared_ptr<Role>> GamePlaySystem::RandomRole() {
    // The parents' races are read once and shared, while each heir draws its own race from them.
    const RacePair races = GetGenealogyIds();
    std::vector<std::shared_ptr<Role>> heirs;
    heirs.reserve(3);
    for (int i = 0; i < 3; ++i)
        heirs.push_back(RefreshRole(races));
    return heirs;
}

std::shared_ptr<Role> GamePlaySystem::AdvertiseRefreshRole() {
    return RefreshRole(GetGenealogyIds());
}

// Only the newest family record counts: its role and that role's spouse are the parents. A missing
// list, record or role falls back to races 1 and 2.
GamePlaySystem::RacePair GamePlaySystem::GetGenealogyIds() const {
    const auto records = GenealogyInterface::Items();
    if (!records || records->empty() || records->back() == nullptr ||
        records->back()->Role == nullptr)
        return {1, 2};
    const Role& last = *records->back()->Role;
    return {last.CoupleRace, last.RaceId};
}

std::shared_ptr<Role> GamePlaySystem::RefreshRole(const RacePair& races) {
    // Each parent's race has an even chance. When both are the same, the heir's race is certain.
    const std::int32_t race = races[static_cast<std::size_t>(platform::Random::Range(0, 2))];
    std::shared_ptr<Role> heir = RoleInterface::InitCreateRole(race);
    // If no skill comes back for the drawn id, the heir simply starts without one.
    if (auto skill = RoleInterface::GetSkill(10000 + platform::Random::Range(0, 7), 1))
        heir->ListSkill.push_back(*skill);
    // This must come before RandomCompanion, which reads the heir's BlessList to keep the spouse
    // from bringing the same blessing.
    InheritedSkillOrBless(*heir);
    RandomCompanion(*heir);
    return heir;
}

void GamePlaySystem::InheritedSkillOrBless(Role& heir) const {
    heir.BlessList.clear();
    std::vector<std::string> candidates;
    if (const std::shared_ptr<Role> previous = DataMgr::Get<Role>(1)) {
        for (const std::string& id : previous->BlessList) {
            // An empty entry is never a blessing to inherit.
            if (!id.empty() && !Lists(heir.BlessList, id))
                candidates.push_back(id);
        }
    }
    // Drawing from an empty list would index out of range, so that case is settled before Pick is
    // called.
    const std::string picked = candidates.empty()
                                   ? std::string()
                                   : candidates[static_cast<std::size_t>(Pick(candidates.size()))];
    // One entry is pushed into both lists even when nothing was inherited, so each list gains an
    // element either way.
    heir.BlessList.push_back(picked);
    heir.ListSkillOrBless.push_back(picked);
}

Role& GamePlaySystem::RandomCompanion(Role& role) {
    role.CoupleRace = _companionRace[static_cast<std::size_t>(Pick(_companionRace.size()))];
    const std::int32_t digit = platform::Random::Range(0, 10);
    // The digits are joined as text and then parsed: race 4 with digit 7 gives "4007" and so 4007,
    // and race 2 with digit 0 gives 2000.
    role.CoupleId = std::stoi(std::to_string(role.CoupleRace) + "00" + std::to_string(digit));
    const std::vector<const CfgGenerateName*> names = ConfigManager::GetCfgGroup<CfgGenerateName>();
    if (names.empty()) {
        platform::Log::Warning("GamePlaySystem.RandomCompanion: the name table is empty");
        role.CoupleName.clear();
    } else {
        const CfgGenerateName& row = *names[static_cast<std::size_t>(Pick(names.size()))];
        // The name comes from the column opposite to the role's own sex, so IsMan must be set
        // before this call.
        role.CoupleName = role.IsMan ? row.female : row.male;
    }
    role.CoupleSkill.clear();
    role.CoupleBlessId = RandomCompanionBless(role);
    return role;
}

// Candidates point at ids held by the configuration rows, so only the chosen string is copied.
std::string GamePlaySystem::RandomCompanionBless(const Role& role) const {
    std::vector<const std::string*> candidates;
    for (const QuarnConfig::Bless* row : Tables().TbBless().DataList()) {
        if (!Lists(role.BlessList, row->id()))
            candidates.push_back(&row->id());
    }
    if (candidates.empty()) {
        platform::Log::Warning("GamePlaySystem.RandomCompanion: the role owns every blessing");
        return std::string();
    }
    return *candidates[static_cast<std::size_t>(Pick(candidates.size()))];
}

void GamePlaySystem::InheritanceGene() {
    const auto genes = GeneInterface::Items();
    if (!genes)
        return;
    // A list of pairs rather than a map keeps the types in order of first appearance.
    std::vector<std::pair<std::int32_t, float>> sums;
    for (const Server::Gene& gene : *genes) {
        const QuarnConfig::Gene* row = Tables().TbGene().GetOrDefault(gene.Id);
        if (row == nullptr) {
            platform::Log::Warning("GamePlaySystem.InheritanceGene: the saved gene \"" + gene.Id +
                                   "\" has no gene row");
            continue;
        }
        float advanced = 0.0f;
        // Advanced levels count from 1 but the list from 0, so level 1 reads entry 0. Level 0 has
        // no advanced bonus and is not worth a warning.
        if (gene.AdvancedLevel >= 1) {
            const auto index = static_cast<std::size_t>(gene.AdvancedLevel - 1);
            if (index < row->advanced().size()) {
                advanced = row->advanced()[index];
            } else {
                platform::Log::Warning("GamePlaySystem.InheritanceGene: the gene \"" + gene.Id +
                                       "\" has no advanced bonus for level " +
                                       std::to_string(gene.AdvancedLevel));
            }
        }
        // With an advanced bonus of 0.5, an upGrade of 0.25 and level 2, the result is 0.5 + 0.25
        // x 2 = 1.0.
        const float bonus = advanced + row->upGrade() * static_cast<float>(gene.Level);
        // A gene with several types adds its full bonus to each of them; it is not divided.
        for (const std::int32_t type : row->typeId()) {
            auto it = std::find_if(sums.begin(), sums.end(),
                                   [type](const auto& entry) { return entry.first == type; });
            if (it == sums.end())
                sums.emplace_back(type, bonus);
            else
                it->second += bonus;
        }
    }
    if (Global::BattleSys == nullptr) {
        platform::Log::Error("GamePlaySystem.InheritanceGene: the battle system is not registered");
        return;
    }
    // Every call hands over the full sums again, not the change since the last call.
    for (const auto& [type, sum] : sums)
        Global::BattleSys->AddRoleAttributes(type, sum);
}

std::string GamePlaySystem::GetAllAddition() {
    const auto records = GenealogyInterface::Items();
    if (!records || records->empty())
        return std::string();
    std::vector<std::pair<const CfgGenealogy*, float>> sums;
    for (const auto& record : *records) {
        if (record == nullptr)
            continue;
        const CfgGenealogy* row =
            ConfigManager::GetCfg<CfgGenealogy>(record->CoupleAttributesId, false);
        if (row == nullptr) {
            platform::Log::Warning("GamePlaySystem.GetAllAddition: no CfgGenealogy row " +
                                   std::to_string(record->CoupleAttributesId));
            continue;
        }
        // Records are grouped by row pointer, so those that resolve to the same row share one line
        // and add its value once per record.
        auto it = std::find_if(sums.begin(), sums.end(),
                               [row](const auto& entry) { return entry.first == row; });
        if (it == sums.end())
            sums.emplace_back(row, row->value);
        else
            it->second += row->value;
    }
    std::string text;
    for (const auto& [row, sum] : sums) {
        // Each line ends in a break, the last one included.
        text += row->name + "+<color=#81FF00>" + StringHelper::ToNeedPercentage(sum) + "</color>" +
                "\n";
    }
    return text;
}

// Lists the saved genes whose row is not dominant, in saved order. A gene without a row is left
// out silently, unlike in InheritanceGene.
std::vector<std::string> GamePlaySystem::GetImplicitGeneIds() {
    std::vector<std::string> ids;
    const auto genes = GeneInterface::Items();
    if (!genes)
        return ids;
    for (const Server::Gene& gene : *genes) {
        const QuarnConfig::Gene* row = Tables().TbGene().GetOrDefault(gene.Id);
        if (row != nullptr && !row->isDominant())
            ids.push_back(gene.Id);
    }
    return ids;
}
