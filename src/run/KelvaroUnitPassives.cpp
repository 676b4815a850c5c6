// The unit's passive skills and trigger conditions.
#include <algorithm>
#include <charconv>

#include "battle/Battlefield.h"
#include "config/Skill.h"
#include "config/SkillTrigger.h"
#include "data/EasySaveSystem.h"
#include "data/ServerSaver.h"
#include "platform/base/Random.h"
#include "platform/stats/StatSet.h"
#include "run/CellData.h"
#include "run/KelvaroUnit.h"
#include "run/StatsContentCheck.h"

namespace {

// The number a text spells, when it spells one and nothing else.
bool ReadNumber(std::string_view text, float& value) {
    // from_chars skips no leading blanks itself, so the text is trimmed first. Only spaces and
    // tabs go; a line break left at either end still makes the text no number.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.empty())
        return false;
    // Both tests are needed: "12" ends at the end of the text and counts, while "12 > 5" parses 12
    // without an error but stops early and is refused. In that second case the value has already
    // been written, so callers must look at the result first.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// An empty text is blank too, since all_of over nothing is true.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Sets a unit's origin for the length of a scope, then puts the old one back.
class OriginScope {
public:
    // The old origin is copied before SetOrigin overwrites it, because Origin() hands out a
    // reference to the very string that changes.
    OriginScope(KelvaroUnit& unit, const std::string& origin) : _unit(unit), _old(unit.Origin()) {
        _unit.SetOrigin(origin);
    }
    // Running in the destructor restores the origin on every way out of the scope, exceptions
    // included, and lets nested scopes unwind in reverse order.
    ~OriginScope() { _unit.SetOrigin(std::move(_old)); }
    OriginScope(const OriginScope&) = delete;
    OriginScope& operator=(const OriginScope&) = delete;

private:
    KelvaroUnit& _unit;
    std::string _old;
};

}  // namespace

bool KelvaroUnit::IsHero() const {
    // A cell without a role record has a null RoleInfo, so it is tested before its type is read.
    return _cell->RoleInfo && _cell->RoleInfo->RoleType == RoleType::Player;
}

void KelvaroUnit::SavePassiveSkills() const {
    if (!IsHero())
        return;
    std::vector<PassiveSkillSave> saved;
    // One clock reading serves the whole list, so all remaining lifetimes are measured against the
    // same moment.
    const float now = PassiveSkillStats::Now();
    // A hero who never gained a passive still writes an empty list, which replaces whatever was
    // stored.
    if (mPassiveSkills) {
        saved.reserve(mPassiveSkills->size());
        for (const PassiveSkillStats& entry : *mPassiveSkills)
            saved.push_back(entry.ToSave(now));
    }
    Server::ServerSaver::GetInst().Save(GameSystem::EasySaveSystem::KeyPlayerPassive, saved);
}

void KelvaroUnit::AddPassiveSkill(const QuarnConfig::Skill* skill) {
    if (skill == nullptr)
        return;
    if (!mPassiveSkills)
        mPassiveSkills.emplace();
    PassiveSkillStats entry(skill);
    // The origin has to be on the entry before the save below, or RemovePassiveSkillsOf could not
    // find this passive after a reload.
    entry.origin = _origin;
    mPassiveSkills->push_back(std::move(entry));
    if (platform::StatSet* stats = _cell->Stats())
        stats->AddOrSet("passive_" + skill->id(), 1.0f, 0.0f, 99999.0f);
    SavePassiveSkills();
}

void KelvaroUnit::AddPassiveSkills(const std::vector<PassiveSkillStats>& rolePassiveSkills) {
    if (rolePassiveSkills.empty())
        return;
    if (!mPassiveSkills)
        mPassiveSkills.emplace();
    // The copy constructor fills in the table row for entries that carry only an id. Gain times,
    // use counts and origins are kept as given, and unlike AddPassiveSkill this path writes no
    // save.
    for (const PassiveSkillStats& entry : rolePassiveSkills)
        mPassiveSkills->push_back(PassiveSkillStats(entry));
}

void KelvaroUnit::RemovePassiveSkill(const std::string& id) {
    if (!mPassiveSkills)
        return;
    // Matching is by skill id alone, so with two entries of one id the earlier goes and the later
    // stays.
    auto it = std::find_if(mPassiveSkills->begin(), mPassiveSkills->end(),
                           [&id](const PassiveSkillStats& entry) { return entry.skillId == id; });
    if (it == mPassiveSkills->end())
        return;
    mPassiveSkills->erase(it);
    SavePassiveSkills();
}

void KelvaroUnit::SetPassiveSkill(int32_t id) {
    // Clearing comes first, so triggers of an earlier id are unregistered before their handles are
    // overwritten. It also empties the gained passives, even when there is no battle to register
    // new triggers with.
    ClearPassiveSkill();
    if (_battle != nullptr)
        passiveSkillTriggers = _battle->AddPassiveSkillTriggers(this, id);
}

void KelvaroUnit::ClearPassiveSkill() {
    // The battle needs the handles to unregister them, so this must come before the clear below.
    if (_battle != nullptr && !passiveSkillTriggers.empty())
        _battle->RemoveTriggers(passiveSkillTriggers);
    passiveSkillTriggers.clear();
    // An already empty list is left alone, which avoids a pointless save.
    if (mPassiveSkills && !mPassiveSkills->empty()) {
        mPassiveSkills->clear();
        SavePassiveSkills();
    }
}

void KelvaroUnit::OnTriggerBattleEvent(const std::string& eventId,
                                       const std::vector<IUnit*>& triggerUnits) {
    if (!mPassiveSkills || _battle == nullptr)
        return;
    // Passives gained during the pass wait for the next event.
    const size_t count = mPassiveSkills->size();
    // Ids are collected here and erased after the loop, since erasing inside it would shift later
    // entries under the index.
    std::vector<std::string> marked;
    bool changed = false;
    for (size_t i = 0; i < count; ++i) {
        // A skill's effects may change the list; what is gone is not run.
        if (!mPassiveSkills || i >= mPassiveSkills->size())
            break;
        // The row pointer is held apart from the entry, so it stays usable when the list
        // reallocates during the pass.
        const QuarnConfig::Skill* row = (*mPassiveSkills)[i].skill;
        if (row == nullptr)
            continue;
        for (const QuarnConfig::SkillTrigger& trigger : row->trigger()) {
            // Checked again for each trigger, because the skill run for the previous trigger of
            // this same row may have shortened the list.
            if (!mPassiveSkills || i >= mPassiveSkills->size())
                break;
            if (trigger.trigger() != eventId)
                continue;
            PassiveSkillStats* entry = &(*mPassiveSkills)[i];
            // Expiry is tested before the random draw and the condition, so an expired passive
            // uses up no random number and cannot fire.
            if (entry->IsExpired(PassiveSkillStats::Now())) {
                marked.push_back(entry->skillId);
                changed = true;
                continue;
            }
            // With a rate of 30 the draws 0 to 29 pass and 30 to 99 do not; 0 never passes and 100
            // always does. The draw precedes the condition, so swapping the two would change the
            // random sequence.
            if (platform::Random::Range(0, 100) >= trigger.rate())
                continue;
            if (!CheckCondition(trigger.condition(), triggerUnits))
                continue;
            bool used = false;
            {
                const std::string origin = entry->origin;
                // Whatever the skill applies or gains on this unit while it runs is tagged with
                // the passive's origin rather than the caller's.
                OriginScope scope(*this, origin);
                used = _battle->ForceUseSkill(this, row, triggerUnits);
            }
            if (!used || !mPassiveSkills || i >= mPassiveSkills->size())
                continue;
            // Fetched anew, because a passive gained inside ForceUseSkill may have reallocated the
            // vector and left the earlier pointer dangling.
            entry = &(*mPassiveSkills)[i];
            entry->triggerCount += 1;
            changed = true;
            // With a life count of 3 the third successful use brings the counter to 3 and marks
            // the entry. A count of 0 or less sets no limit, and failed uses are not counted.
            if (row->passive_lifecount() > 0 && entry->triggerCount >= row->passive_lifecount())
                marked.push_back(entry->skillId);
        }
    }
    for (const std::string& id : marked)
        RemovePassiveSkill(id);
    // A use that removes nothing still changed a counter, and this save records it.
    if (changed)
        SavePassiveSkills();
}

bool KelvaroUnit::CheckCondition(const std::string& condition,
                                 const std::vector<IUnit*>& targetUnits) {
    // Blank is met, as the engine's own triggers have it.
    if (IsBlank(condition))
        return true;
    const std::string text = StatsContentCheck::ToStatsText(condition);
    float number = 0.0f;
    // A plain number is recognised before any stats are needed, so a condition such as "1" also
    // works on a cell without a StatSet.
    const bool numeric = ReadNumber(text, number);
    platform::StatSet* stats = _cell->Stats();
    if (targetUnits.empty()) {
        if (numeric)
            return number > 0.0f;
        return stats != nullptr && stats->Evaluate(text) > 0.0f;
    }
    // One target that meets the condition is enough, and the first such target ends the search.
    for (IUnit* target : targetUnits) {
        if (numeric && number > 0.0f)
            return true;
        if (stats == nullptr)
            continue;
        const auto* other = dynamic_cast<const KelvaroUnit*>(target);
        // For a target that is null or another kind of IUnit the cast gives null, and the
        // condition is evaluated without a second set of stats.
        const platform::StatSet* second = other != nullptr ? other->_cell->Stats() : nullptr;
        if (stats->Evaluate(text, second) > 0.0f)
            return true;
    }
    return false;
}
