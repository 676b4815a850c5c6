// The rules of the family's life between runs, added in the start-up's second group and found
// by Global::GetSystem<GamePlaySystem>. It keeps no player state: the hero, the family line and
// the genes live in the player-data store and the save file. Main thread only.
//
// - JumpBattle opens the heir screen (Inherit) when the hero has died, else the battle screen.
// - RandomRole makes three heirs, AdvertiseRefreshRole one, each on its own: a race from the
//   last couple ((1, 2) without a family line), a level-1 starting skill 10000 to 10006, one
//   blessing inherited from the dead hero (role 1) and a spouse. A blessing listed twice by the
//   dead hero is twice as likely; with no blessing to inherit the heir gets the empty id, which
//   screens show as a locked entry.
// - RandomCompanion sets the spouse fields in place: race 1, 2 or 4, CoupleId "{race}00{digit}",
//   a name from the name table's female column for a man (male for a woman), no skill, and a
//   blessing row the role does not list. With no such row the blessing, and with an empty name
//   table the name, stay empty, each with a warning.
// - InheritanceGene sums the saved genes' bonuses per attribute type first, in the order types
//   first appear, then adds each sum to the hero (Global::BattleSys->AddRoleAttributes); a saved
//   gene without a gene row, or an advanced level past the row's list, adds nothing for that part,
//   with a warning.
// - GetAllAddition: one line per family-line bonus id, in the order ids first appear, "name+
//   <color=#81FF00>value</color>" and a line break; the empty text without a family line. An id
//   without a CfgGenealogy row is skipped.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/BaseSystem.h"
#include "data/Role.h"
#include "screens/battle/ISkillQualityColours.h"

class GamePlaySystem : public BaseSystem, public ISkillQualityColours {
public:
    GamePlaySystem();

    void JumpBattle();
    std::vector<std::shared_ptr<Server::Role>> RandomRole();
    std::shared_ptr<Server::Role> AdvertiseRefreshRole();
    Server::Role& RandomCompanion(Server::Role& role);
    void InheritanceGene();
    std::string GetAllAddition();
    std::vector<std::string> GetImplicitGeneIds();

    // Race id to race name; race id to a colour of six hex digits without "#".
    const std::unordered_map<std::int32_t, std::string> RoleRaceName;
    const std::unordered_map<std::int32_t, std::string> RoleRaceColors;
    // Skill quality to a colour with a leading "#".
    const std::unordered_map<std::int32_t, std::string> SkillRaceColors;
    const std::string* SkillQualityColour(std::int32_t quality) const override;

private:
    using RacePair = std::array<std::int32_t, 2>;

    RacePair GetGenealogyIds() const;
    std::shared_ptr<Server::Role> RefreshRole(const RacePair& races);
    void InheritedSkillOrBless(Server::Role& heir) const;
    std::string RandomCompanionBless(const Server::Role& role) const;

    // The races a spouse can have.
    const std::array<std::int32_t, 3> _companionRace{1, 2, 4};
};
