/*
 * Replays on paper the argument reads a skill asset declares and reports where they cannot fit its
 * row. Check feeds the effects, then the hooks, to one Walk, which adds up the longest path and
 * remembers which reads depend on play. Finish then settles the later reads, which can be judged
 * only when all readers are known.
 */
#include "battle/SkillArgumentCheck.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "battle/BehaviourAssets.h"
#include "battle/SkillConfigLogic.h"
#include "battle/SkillReads.h"
#include "platform/base/Paths.h"

namespace {

// Totals carry over from reader to reader, so calls must follow the order of reading, with Finish
// once at the end. The issue list is borrowed and must outlive the walk.
class Walk {
public:
    Walk(int32_t id, std::vector<ContentIssue>& issues)
        : _file("Skill/" + std::to_string(id) + ".json"), _issues(issues) {}

    // Walks one reader's declared steps; place names it in issues ("effects[1]", "onUsed").
    void Reader(const SkillReads& reads, const std::string& place, const SkillReads* damager) {
        // Together with the size after the steps, this bounds the reader's own entries in
        // _playDependent: from mark up to, but not including, ownTo.
        const size_t mark = _playDependent.size();
        // Such a reader is replaced by the damage hook: the hook's steps count, and the reader's
        // own later steps are skipped below.
        const bool hookOnly = reads.IsOnlyDamager() && damager != nullptr;
        if (hookOnly) {
            Steps(*damager, place + " (its damage hook)");
        } else {
            for (const SkillReads::Step& step : reads.Steps()) {
                // The hook's reads go in at this very position, so they count as coming before the
                // reader's remaining steps.
                if (step.kind == SkillReads::Kind::Damager) {
                    if (damager != nullptr)
                        Steps(*damager, place + " (its damage hook)");
                    continue;
                }
                Step(step, place);
            }
        }
        // A second pass, because ownTo is right only after all of this reader's steps have been
        // entered.
        for (const SkillReads::Step& step : reads.Steps()) {
            if (step.kind != SkillReads::Kind::Later || hookOnly)
                continue;
            _later.push_back({place, mark, _playDependent.size()});
        }
        Buffs(reads, place);
    }

    void Buffs(const SkillReads& reads, const std::string& place) {
        for (int32_t buffId : reads.BuffIds())
            CheckBuff(buffId, place);
    }

    // After every reader of the release: the later reads, then the count.
    void Finish(int32_t argumentCount) {
        for (const Later& later : _later) {
            ++_longest;
            // Play-dependent reads of the later reader's own effect have happened by then.
            const bool before = later.ownFrom > 0;
            // With own range 0 to 1 and two entries in the list, entry 1 came from a following
            // reader and makes the place uncertain.
            const bool after = _playDependent.size() > later.ownTo;
            if (before || after) {
                // Either condition guarantees that the chosen index exists.
                const std::string& by =
                    before ? _playDependent.front() : _playDependent[later.ownTo];
                Issue(later.place + " reads an argument later whose place depends on play (" + by +
                      ")");
            }
        }
        // Reads that may not happen count in full: one certain, one possible and one later read
        // make 3, too many for a row of 2.
        if (_longest > argumentCount) {
            Issue("can read " + std::to_string(_longest) + " arguments, its CfgSkill row holds " +
                  std::to_string(argumentCount));
        }
    }

private:
    struct Later {
        std::string place;
        size_t ownFrom;
        size_t ownTo;
    };

    // Used for the damage hook only; its Damager and Later steps are dropped here, so a hook never
    // expands into itself.
    void Steps(const SkillReads& reads, const std::string& place) {
        for (const SkillReads::Step& step : reads.Steps()) {
            if (step.kind == SkillReads::Kind::Always || step.kind == SkillReads::Kind::Sometimes) {
                Step(step, place);
            }
        }
    }

    void Step(const SkillReads::Step& step, const std::string& place) {
        if (step.kind != SkillReads::Kind::Always && step.kind != SkillReads::Kind::Sometimes) {
            return;
        }
        // Tested before this step is entered, so a chance-dependent read does not accuse itself.
        // Only the first shifted read is reported, since those after it share the cause.
        if (!_playDependent.empty() && !_reported) {
            Issue(place + " reads an argument whose place depends on play (" +
                  _playDependent.back() + " may read or not)");
            _reported = true;
        }
        _longest += step.count;
        if (step.kind == SkillReads::Kind::Sometimes)
            _playDependent.push_back(place);
    }

    void CheckBuff(int32_t buffId, const std::string& place) {
        const std::filesystem::path file =
            platform::Paths::AssetRoot() / (BehaviourAssets::BuffPath(buffId) + ".json");
        // With the error code, a failing file query yields an issue instead of an exception.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            Issue(place + " names the buff " + std::to_string(buffId) + ", which has no asset");
        }
    }

    void Issue(const std::string& rule) { _issues.push_back({_file, "", rule}); }

    std::string _file;
    std::vector<ContentIssue>& _issues;
    int32_t _longest = 0;
    // The readers whose reads depend on play, in walk order.
    std::vector<std::string> _playDependent;
    std::vector<Later> _later;
    bool _reported = false;
};

// A null reader yields an empty declaration.
template <typename T>
SkillReads ReadsOf(const T* reader) {
    SkillReads reads;
    if (reader != nullptr)
        reader->Reads(reads);
    return reads;
}

}  // namespace

std::vector<ContentIssue> SkillArgumentCheck::Check(int32_t id, const SkillConfigLogic& logic,
                                                    int32_t argumentCount) {
    std::vector<ContentIssue> issues;
    Walk walk(id, issues);
    const SkillReads damager = ReadsOf(logic.damager.get());
    const SkillReads* hook = logic.damager ? &damager : nullptr;
    // Empty slots are skipped but keep their number, so the place in an issue matches the asset's
    // index.
    for (size_t i = 0; i < logic.effects.size(); ++i) {
        if (!logic.effects[i])
            continue;
        walk.Reader(ReadsOf(logic.effects[i].get()), "effects[" + std::to_string(i) + "]", hook);
    }
    // Checked once here, because expanding the hook inside effects ignores its buff ids.
    if (hook != nullptr)
        walk.Buffs(damager, "damager");
    if (logic.killer)
        walk.Reader(ReadsOf(logic.killer.get()), "killer", nullptr);
    if (logic.onUsed)
        walk.Reader(ReadsOf(logic.onUsed.get()), "onUsed", nullptr);
    walk.Finish(argumentCount);
    return issues;
}
