// The named stats of one figure, made from a definitions asset (StatDefinitions.h): held by a
// StatsComponent on a node, or made headless; other holders keep a WeakRef to it.
//
// Stats: Find gives a stat by name or null (never creates); AddOrSet makes or resets a run-time
// stat with a value and a range. Regeneration: Tick adds each switched-on stat's rate x the
// scaled frame time, only while the set is not paused.
//
// Effects: AddEffect applies a named effect of the definitions, its values computed now with the
// source set first and this set second (EffectChange.h); an effect with lasting changes stays as
// an instance with its origin (empty: none) and what it gave. RemoveEffect by name and origin,
// or by name alone (every instance), and ClearEffects give back what each instance gave.
//
// Health: the set's health stat ("Hp" unless told) reports through two lists of delegates.
// OnHealthGetModify(signedDelta) for each instant health change an effect makes; OnHealthChange(
// value) for every change of the value (none for a write that leaves it equal). An operation
// makes all its changes first, then fires, per change, modify before change. A callback may
// clear the set's effects, apply effects, remove itself or destroy the set.
//
// Expressions: Evaluate and IsMet read this set first and an optional second set (StatExpression
// .h). Save and Load: the set's values, run-time stats with their ranges and active effects with
// origins and what they gave, versioned; Load changes nothing unless the whole stream reads.
//
// Applying a known effect, reading stats and evaluating a cached text allocate nothing (beyond
// keeping a new lasting instance). Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/scene/Object.h"
#include "platform/stats/EffectInstance.h"
#include "platform/stats/HealthNotes.h"
#include "platform/stats/Stat.h"
#include "platform/stats/StatDefinitions.h"

namespace platform {

class StatSet : public Object {
public:
    static constexpr uint32_t kMaxSavedStats = 4096;
    static constexpr uint32_t kMaxSavedEffects = 1024;

    explicit StatSet(std::shared_ptr<const StatDefinitions> definitions,
                     std::string_view healthStat = "Hp");
    ~StatSet() override;
    // A set from a shipped definitions asset ("Stats/Figure"); null (logged) when it does not load.
    static std::unique_ptr<StatSet> FromAsset(std::string_view path,
                                              std::string_view healthStat = "Hp");

    const StatDefinitions& Definitions() const { return *_definitions; }
    const std::string& HealthStatName() const;

    Stat* Find(std::string_view name);
    const Stat* Find(std::string_view name) const;
    Stat* FindById(int32_t nameId) {
        return static_cast<uint32_t>(nameId) < _statByName.size()
                   ? _statByName[static_cast<size_t>(nameId)]
                   : nullptr;
    }
    const Stat* FindById(int32_t nameId) const {
        return const_cast<StatSet*>(this)->FindById(nameId);
    }
    // The value of a stat; 0 when the set has none of that name.
    float Read(std::string_view name) const;
    // The hot read of every expression: a stored stat is one load.
    float ReadById(int32_t nameId) const {
        const Stat* stat = FindById(nameId);
        if (stat == nullptr)
            return 0.0f;
        return stat->_formula == nullptr ? stat->_value : ReadDerived(*stat);
    }
    Stat& AddOrSet(std::string_view name, float value, float min, float max);

    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }
    void Tick(float deltaTime);

    // False (logged) for an effect the definitions do not know.
    bool AddEffect(std::string_view name, StatSet* source, std::string_view origin = {});
    // How many instances were removed.
    int RemoveEffect(std::string_view name);
    int RemoveEffect(std::string_view name, std::string_view origin);
    void ClearEffects();
    int EffectCount() const { return static_cast<int>(_effects.size()); }
    const std::vector<EffectInstance>& Effects() const { return _effects; }

    void AddOnHealthChange(const Delegate<float>& callback);
    void RemoveOnHealthChange(const Delegate<float>& callback);
    void AddOnHealthGetModify(const Delegate<float>& callback);
    void RemoveOnHealthGetModify(const Delegate<float>& callback);

    float Evaluate(std::string_view text, const StatSet* second = nullptr) const;
    bool IsMet(std::string_view text, const StatSet* second = nullptr) const;

    std::vector<uint8_t> Save() const;
    // False (logged, nothing changed) for a stream that is truncated, foreign, of another
    // version, oversized or has bytes left over; unknown stat and effect names are skipped.
    bool Load(std::span<const uint8_t> bytes);

    // "add <effect>": the effect applied with this set as its own source. Anything else logs.
    void RunCommand(std::string_view command);

private:
    friend class Stat;
    struct Listeners {
        std::vector<Delegate<float>> list;
        int firing = 0;
    };

    Stat& MakeStat(int32_t nameId);
    float ReadDerived(const Stat& stat) const;
    void FindBoundInputs();
    // The actual change, after clamping; notes it when this is the health stat.
    float AddDelta(Stat& stat, float delta, bool modify);
    void Store(Stat& stat, float value, bool modify);
    void Settle();
    void Note(float delta, float value, bool modify);
    void Open(HealthNotes& notes);
    void Close(HealthNotes& notes);
    static void Fire(HealthNotes& notes);
    static void FireList(const WeakRef<StatSet>& set, Listeners StatSet::*which, float arg);
    void GiveBack(const EffectInstance& instance);
    void ApplyDamage(const EffectChange& change, StatSet* source, Stat& stat);
    int RemoveWhere(std::string_view name, const std::string_view* origin, bool all);

    std::shared_ptr<const StatDefinitions> _definitions;
    // A deque, so a stat stays where it is when run-time stats join.
    std::deque<Stat> _stats;
    std::vector<Stat*> _statByName;
    std::vector<Stat*> _bounded;
    // By name id: whether a bound that follows other stats reads it (through derived stats
    // too), so that only a change of one of these makes the set settle its bounded values.
    std::vector<bool> _boundInput;
    bool _boundsDirty = false;
    std::vector<Stat*> _regenerating;
    std::vector<EffectInstance> _effects;
    int32_t _healthId = -1;
    bool _paused = false;
    HealthNotes* _notes = nullptr;
    mutable int _readDepth = 0;
    Listeners _onHealthChange;
    Listeners _onHealthGetModify;
};

}  // namespace platform
