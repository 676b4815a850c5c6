/*
 * Holds a set's live stats and applies regeneration, effects and damage to them. Changes go
 * through Store, which clamps the value, marks the bounds dirty when another stat's range depends
 * on it and notes a change of the health stat. The operations share one order: Open the notes,
 * change values, Settle the bounds, Close, and only then Fire the listeners, so callbacks see
 * settled values and can start operations of their own. Lasting effects stay in _effects with the
 * amounts they really gave, for RemoveWhere to give back.
 */
#include "platform/stats/StatSet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/stats/StatExpression.h"
#include "platform/stats/StatNames.h"

namespace platform {

namespace {

// Derived stats and bounds read other stats; a cycle in content stops here and reads 0.
constexpr int kMaxReadDepth = 16;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

}  // namespace

StatSet::StatSet(std::shared_ptr<const StatDefinitions> definitions, std::string_view healthStat)
    : _definitions(std::move(definitions)) {
    // Null definitions become an empty object, so the code below can use _definitions without a
    // check.
    if (_definitions == nullptr)
        _definitions = std::make_shared<StatDefinitions>();
    _healthId = StatNames::Intern(healthStat);
    _statByName.assign(static_cast<size_t>(StatNames::Count()), nullptr);
    for (const StatDefinition& def : _definitions->Stats()) {
        Stat& stat = MakeStat(def.nameId);
        stat._value = def.formula != nullptr ? 0.0f : def.value;
        stat._min = def.min;
        stat._max = def.max;
        // These raw pointers belong to the definitions, which _definitions keeps alive as long as
        // the set.
        stat._formula = def.formula.get();
        stat._regen = def.regen.get();
        stat._regenEnabled = def.regenEnabled;
        if (def.min.expression != nullptr || def.max.expression != nullptr)
            _bounded.push_back(&stat);
        if (def.regen != nullptr)
            _regenerating.push_back(&stat);
    }
    // Runs once all stats are in place, as a bound may name a stat defined later.
    FindBoundInputs();
    // Starting values inside their ranges; nothing listens yet.
    for (Stat& stat : _stats)
        if (!stat.IsDerived())
            stat._value = stat.Clamp(stat._value);
    _effects.reserve(16);
}

StatSet::~StatSet() = default;

std::unique_ptr<StatSet> StatSet::FromAsset(std::string_view path, std::string_view healthStat) {
    auto definitions = StatDefinitions::Load(path);
    if (definitions == nullptr)
        return nullptr;
    return std::make_unique<StatSet>(std::move(definitions), healthStat);
}

// Marks in _boundInput the stats whose change can move another stat's range. If Hp's max is
// HpMaxReal, whose formula reads HpMax and HpMaxP, then HpMaxReal is marked first and the other
// two after it; a later change to HpMax makes Settle clamp Hp again.
void StatSet::FindBoundInputs() {
    _boundInput.assign(_statByName.size(), false);
    std::vector<int32_t> pending;
    auto addAll = [&](const StatExpression* expression) {
        if (expression == nullptr)
            return;
        for (const auto& [name, second] : expression->Names()) {
            const int32_t id = StatNames::Find(name);
            if (id < 0 || second)
                continue;
            if (static_cast<size_t>(id) >= _boundInput.size())
                _boundInput.resize(id + 1, false);
            // A marked stat is not queued again, which ends the walk even when formulas read each
            // other in a circle.
            if (_boundInput[static_cast<size_t>(id)])
                continue;
            _boundInput[static_cast<size_t>(id)] = true;
            pending.push_back(id);
        }
    };
    for (Stat* stat : _bounded) {
        addAll(stat->_min.expression.get());
        addAll(stat->_max.expression.get());
    }
    // A derived stat that a bound reads moves with whatever its formula and bounds read.
    while (!pending.empty()) {
        const Stat* stat = FindById(pending.back());
        pending.pop_back();
        if (stat == nullptr)
            continue;
        addAll(stat->_formula);
        addAll(stat->_min.expression.get());
        addAll(stat->_max.expression.get());
    }
}

const std::string& StatSet::HealthStatName() const {
    return StatNames::Name(_healthId);
}

Stat& StatSet::MakeStat(int32_t nameId) {
    Stat& stat = _stats.emplace_back();
    stat._set = this;
    stat._nameId = nameId;
    // A stat added at run time can have an id beyond the table; growing to Count at once covers
    // the other known names too.
    if (static_cast<size_t>(nameId) >= _statByName.size())
        _statByName.resize(std::max<size_t>(nameId + 1, StatNames::Count()), nullptr);
    _statByName[static_cast<size_t>(nameId)] = &stat;
    return stat;
}

Stat* StatSet::Find(std::string_view name) {
    return FindById(StatNames::Find(name));
}
const Stat* StatSet::Find(std::string_view name) const {
    return FindById(StatNames::Find(name));
}

float StatSet::ReadDerived(const Stat& stat) const {
    // _readDepth counts the reads now open through this method. One that finds 16 open gives 0
    // without calling Value, which ends a circle of formulas.
    if (_readDepth >= kMaxReadDepth)
        return 0.0f;
    ++_readDepth;
    const float value = stat.Value();
    --_readDepth;
    return value;
}

float StatSet::Read(std::string_view name) const {
    return ReadById(StatNames::Find(name));
}

Stat& StatSet::AddOrSet(std::string_view name, float value, float min, float max) {
    const int32_t id = StatNames::Intern(name);
    Stat* stat = FindById(id);
    if (stat == nullptr) {
        stat = &MakeStat(id);
        stat->_runTime = true;
    }
    HealthNotes notes;
    Open(notes);
    // The new range comes first, since Store clamps against it. Plain numbers replace any bound
    // expression from the definition.
    stat->_min = StatBound{min, nullptr};
    stat->_max = StatBound{max, nullptr};
    Store(*stat, value, false);
    Settle();
    Close(notes);
    Fire(notes);
    return *stat;
}

// ---- changes and their notes -------------------------------------------------------------------

void StatSet::Store(Stat& stat, float value, bool modify) {
    const float before = stat.Value();
    if (stat._formula != nullptr) {
        // A derived stat keeps in _value only its distance from the formula: with a formula result
        // of 100, storing an in-range 120 leaves 20.
        stat._value = stat.Clamp(value) - stat.Formula();
    } else {
        stat._value = stat.Clamp(value);
    }
    const float after = stat.Value();
    // Compared after clamping, so healing a health stat that is already full notes nothing and
    // dirties no bounds.
    if (after == before)
        return;
    if (static_cast<size_t>(stat._nameId) < _boundInput.size() &&
        _boundInput[static_cast<size_t>(stat._nameId)])
        _boundsDirty = true;
    if (stat._nameId == _healthId)
        Note(after - before, after, modify);
}

// Returns what really changed: -50 on a stat of 30 with a minimum of 0 gives -30. Lasting effects
// and absorption rely on this.
float StatSet::AddDelta(Stat& stat, float delta, bool modify) {
    const float before = stat.Value();
    Store(stat, before + delta, modify);
    return stat.Value() - before;
}

void StatSet::Settle() {
    if (!_boundsDirty)
        return;
    _boundsDirty = false;
    for (Stat* stat : _bounded) {
        // A derived stat's _value is an offset from its formula, so it cannot be clamped against
        // the range directly.
        if (stat->IsDerived())
            continue;
        const float clamped = stat->Clamp(stat->_value);
        // If Hp is 150 and its maximum has dropped to 120, this stores 120 and notes -30 with
        // modify false, so the modify listeners are not called for it.
        if (clamped != stat->_value)
            Store(*stat, clamped, false);
    }
}

void StatSet::Note(float delta, float value, bool modify) {
    // Only the construction changes values with no operation open, and nothing listens then.
    if (_notes == nullptr)
        return;
    HealthNotes& notes = *_notes;
    if (notes.count < HealthNotes::kCapacity) {
        notes.notes[notes.count++] =
            HealthNotes::Note{WeakRef<StatSet>(this), delta, value, modify};
        return;
    }
    // With the buffer full, the change joins this set's latest note: -10 to 90 followed by -5 to
    // 85 becomes -15 to 85.
    for (size_t i = notes.count; i-- > 0;) {
        if (notes.notes[i].set.Get() == this) {
            notes.notes[i].delta += delta;
            notes.notes[i].value = value;
            notes.notes[i].modify = notes.notes[i].modify || modify;
            return;
        }
    }
}

// The notes live on the stack of the operation that opens them, and every such operation closes
// them before it returns, so the set never keeps the address past their life.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
void StatSet::Open(HealthNotes& notes) {
    // An inner Open keeps the buffer already in use, and Close by another buffer's owner does
    // nothing, so the outermost operation collects the notes.
    if (_notes == nullptr)
        _notes = &notes;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void StatSet::Close(HealthNotes& notes) {
    if (_notes == &notes)
        _notes = nullptr;
}

// The notes hold weak references because a listener may destroy a set whose notes are still
// waiting. For a note with modify set, the modify listeners get the amount before the change
// listeners get the new value.
void StatSet::Fire(HealthNotes& notes) {
    for (size_t i = 0; i < notes.count; ++i) {
        const HealthNotes::Note& note = notes.notes[i];
        if (note.modify)
            FireList(note.set, &StatSet::_onHealthGetModify, note.delta);
        FireList(note.set, &StatSet::_onHealthChange, note.value);
    }
}

void StatSet::FireList(const WeakRef<StatSet>& set, Listeners StatSet::*which, float arg) {
    StatSet* target = set.Get();
    if (target == nullptr)
        return;
    // Taken once, so a listener added during the calls is not called in this round.
    const size_t count = (target->*which).list.size();
    ++(target->*which).firing;
    auto done = [&]() {
        StatSet* alive = set.Get();
        if (alive == nullptr)
            return;
        Listeners& listeners = alive->*which;
        // A callback can fire the same list again; only the outermost round sweeps, as an inner
        // sweep would shift the indices the outer one still uses.
        if (--listeners.firing == 0) {
            std::erase_if(listeners.list, [](const Delegate<float>& d) { return d == nullptr; });
        }
    };
    try {
        for (size_t i = 0; i < count; ++i) {
            StatSet* alive = set.Get();
            if (alive == nullptr)
                return;
            // A copy, because the callback may add listeners and so move the vector's storage, or
            // empty its own slot while it runs.
            const Delegate<float> callback = (alive->*which).list[i];
            if (callback)
                callback(arg);
        }
    } catch (...) {
        done();
        throw;
    }
    done();
}

void StatSet::AddOnHealthChange(const Delegate<float>& callback) {
    _onHealthChange.list.push_back(callback);
}
void StatSet::AddOnHealthGetModify(const Delegate<float>& callback) {
    _onHealthGetModify.list.push_back(callback);
}

namespace {

void RemoveFrom(std::vector<Delegate<float>>& list, int firing, const Delegate<float>& callback) {
    // Takes out the first match only, so a callback added twice needs two removals.
    auto it = std::find(list.begin(), list.end(), callback);
    if (it == list.end())
        return;
    // While the list fires, its indices must hold: the slot empties and is swept afterwards.
    if (firing > 0) {
        *it = nullptr;
    } else {
        list.erase(it);
    }
}

}  // namespace

void StatSet::RemoveOnHealthChange(const Delegate<float>& callback) {
    if (callback == nullptr)
        return;
    RemoveFrom(_onHealthChange.list, _onHealthChange.firing, callback);
}
void StatSet::RemoveOnHealthGetModify(const Delegate<float>& callback) {
    if (callback == nullptr)
        return;
    RemoveFrom(_onHealthGetModify.list, _onHealthGetModify.firing, callback);
}

// ---- regeneration
// --------------------------------------------------------------------------------

void StatSet::Tick(float deltaTime) {
    // The negated comparison also turns away a NaN deltaTime.
    if (_paused || !(deltaTime > 0.0f) || _regenerating.empty())
        return;
    HealthNotes notes;
    Open(notes);
    for (Stat* stat : _regenerating) {
        if (!stat->_regenEnabled)
            continue;
        // Evaluated afresh on each tick, so stats changed earlier in this loop count. A rate of 5
        // with a deltaTime of 0.1 adds 0.5.
        const float rate = stat->_regen->Evaluate(this);
        if (rate != 0.0f)
            AddDelta(*stat, rate * deltaTime, false);
    }
    Settle();
    Close(notes);
    Fire(notes);
}

// ---- effects
// -------------------------------------------------------------------------------------

bool StatSet::AddEffect(std::string_view name, StatSet* source, std::string_view origin) {
    const EffectDefinition* def = _definitions->FindEffect(name);
    if (def == nullptr) {
        Log::Warning("Stats: no effect \"" + std::string(name) + "\"");
        return false;
    }
    HealthNotes notes;
    Open(notes);
    // Drain can change the source's health too; sharing one buffer keeps the notes of both sets in
    // the order the changes happened.
    if (source != nullptr)
        source->Open(notes);
    EffectInstance* instance = nullptr;
    if (def->lastingCount > 0) {
        instance = &_effects.emplace_back();
        instance->definition = def;
        instance->origin.assign(origin);
    }
    // Changes run in listed order, each seeing the results of those before it. In their
    // expressions plain names read the source and "target:" names read this set; without a source,
    // plain names read 0.
    for (const EffectChange& change : def->changes) {
        Stat* stat = FindById(change.statId);
        if (stat == nullptr)
            continue;
        switch (change.op) {
            case EffectOp::Add:
                AddDelta(*stat, change.value->Evaluate(source, this), true);
                break;
            case EffectOp::Lasting: {
                const float given = AddDelta(*stat, change.value->Evaluate(source, this), false);
                // The clamped amount is recorded: if +50 found room for only 20, GiveBack later
                // takes 20.
                instance->given[static_cast<size_t>(instance->givenCount++)] = {change.statId,
                                                                                given};
                break;
            }
            case EffectOp::Damage:
                ApplyDamage(change, source, *stat);
                break;
        }
    }
    Settle();
    Close(notes);
    if (source != nullptr && source != this) {
        source->Settle();
        source->Close(notes);
    }
    Fire(notes);
    return true;
}

// Value 50, a critical hit with factor 2, reduce 0.25 and defence 10 give 100 * 0.75 - 10 = 65. An
// absorb stat of 40 takes 40 of it and the remaining 25 comes off the stat. A drain of 0.1 heals
// the source by 6.5, counted from the full 65 and not from the 25.
void StatSet::ApplyDamage(const EffectChange& change, StatSet* source, Stat& stat) {
    float damage = change.value->Evaluate(source, this);
    if (change.critChance != nullptr) {
        const float chance = change.critChance->Evaluate(source, this);
        // A random number is drawn only for a chance strictly between 0 and 1.
        if (chance > 0.0f && (chance >= 1.0f || Random::Value() < chance)) {
            damage *=
                change.critFactor != nullptr ? change.critFactor->Evaluate(source, this) : 1.0f;
        }
    }
    const float reduce = change.reduce != nullptr ? change.reduce->Evaluate(source, this) : 0.0f;
    const float defence = change.defence != nullptr ? change.defence->Evaluate(source, this) : 0.0f;
    damage = std::nearbyint(damage * (1.0f - reduce) - defence);
    // A hit counts as at least 1, even when defence exceeds it; the negated test also catches NaN.
    if (!(damage >= 1.0f))
        damage = 1.0f;

    float rest = damage;
    if (Stat* absorb = FindById(change.absorbId); absorb != nullptr) {
        const float taken = std::min(std::max(absorb->Value(), 0.0f), damage);
        // AddDelta gives a negative amount here, hence the second minus. If the absorb stat's own
        // minimum stops it early, only what it really lost comes off rest.
        if (taken > 0.0f)
            rest -= -AddDelta(*absorb, -taken, false);
    }
    if (rest > 0.0f)
        AddDelta(stat, -rest, true);

    if (change.drain != nullptr && source != nullptr) {
        const float heal = damage * change.drain->Evaluate(source, this);
        Stat* own = source->FindById(change.statId);
        if (own != nullptr && heal > 0.0f)
            source->AddDelta(*own, heal, true);
    }
}

void StatSet::GiveBack(const EffectInstance& instance) {
    for (int i = 0; i < instance.givenCount; ++i) {
        const EffectInstance::Given& given = instance.given[static_cast<size_t>(i)];
        if (Stat* stat = FindById(given.statId); stat != nullptr)
            AddDelta(*stat, -given.delta, false);
    }
}

// Compacts in place and keeps the order: removing A from A, B, A gives back slot 0, moves B into
// it, gives back slot 2, cuts from index 1 and returns 2. A null origin matches every origin.
int StatSet::RemoveWhere(std::string_view name, const std::string_view* origin, bool all) {
    HealthNotes notes;
    Open(notes);
    int removed = 0;
    size_t kept = 0;
    for (size_t i = 0; i < _effects.size(); ++i) {
        EffectInstance& instance = _effects[i];
        const bool match = all || (instance.definition->name == name &&
                                   (origin == nullptr || instance.origin == *origin));
        if (match) {
            GiveBack(instance);
            ++removed;
            continue;
        }
        if (kept != i)
            _effects[kept] = std::move(instance);
        ++kept;
    }
    _effects.erase(_effects.begin() + static_cast<std::ptrdiff_t>(kept), _effects.end());
    Settle();
    Close(notes);
    Fire(notes);
    return removed;
}

int StatSet::RemoveEffect(std::string_view name) {
    return RemoveWhere(name, nullptr, false);
}

int StatSet::RemoveEffect(std::string_view name, std::string_view origin) {
    return RemoveWhere(name, &origin, false);
}

void StatSet::ClearEffects() {
    // With all set, the empty name is not compared.
    RemoveWhere({}, nullptr, true);
}

// ---- expressions and commands
// --------------------------------------------------------------------

float StatSet::Evaluate(std::string_view text, const StatSet* second) const {
    return StatExpression::Get(text).Evaluate(this, second);
}

bool StatSet::IsMet(std::string_view text, const StatSet* second) const {
    return StatExpression::Get(text).IsMet(this, second);
}

void StatSet::RunCommand(std::string_view command) {
    const std::string_view text = Trim(command);
    // "  add NormalAttack " applies NormalAttack with this set as both source and receiver. A bare
    // "add" lacks the separator once trimmed and ends in the warning.
    if (text.substr(0, 4) == "add " || text.substr(0, 4) == "add\t") {
        const std::string_view effect = Trim(text.substr(4));
        if (!effect.empty()) {
            AddEffect(effect, this);
            return;
        }
    }
    Log::Warning("Stats: unknown command \"" + std::string(command) + "\"");
}

}  // namespace platform
