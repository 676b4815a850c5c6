/*
 * Turns the JSON text of a definitions asset into stats and effects that are looked up by name,
 * and keeps each loaded asset for later calls. Load checks the cache, reads the text and hands it
 * to Parse, which walks the stats first and the effects second. The functions for single rows
 * share one Reader, which appends faults to the caller's list instead of throwing, so one pass can
 * report many. Load then logs whatever was collected.
 */
#include "platform/stats/StatDefinitions.h"

#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>

#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/stats/StatNames.h"

namespace platform {

namespace {

using nlohmann::json;

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

class Reader {
public:
    explicit Reader(std::vector<std::string>& problems) : _problems(problems) {}

    void Problem(const std::string& where, const std::string& what) {
        _problems.push_back(where + ": " + what);
    }

    // An expression field: absent gives null; text that does not parse is a problem and null.
    std::shared_ptr<const StatExpression> Expression(const json& object, const char* field,
                                                     const std::string& where) {
        auto it = object.find(field);
        if (it == object.end())
            return nullptr;
        std::string text;
        if (it->is_string()) {
            text = it->get<std::string>();
        } else if (it->is_number()) {
            // A number is written back as text so that 5 and "5" go through the same parser and
            // both become an expression.
            text = it->dump();
        } else {
            Problem(where, std::string("\"") + field + "\" is neither a text nor a number");
            return nullptr;
        }
        auto expression = std::make_shared<StatExpression>(text);
        if (!expression->IsValid()) {
            Problem(where, std::string("\"") + field + "\" " + Quote(text) +
                               " does not parse: " + expression->Error());
            return nullptr;
        }
        return expression;
    }

    // An absent field counts as success and leaves the bound's number alone, so the caller sets
    // defaults beforehand. A text becomes an expression, which Stat::Bound prefers over the
    // number. On failure the bound is unchanged.
    bool Bound(const json& object, const char* field, const std::string& where, StatBound& bound) {
        auto it = object.find(field);
        if (it == object.end())
            return true;
        if (it->is_number()) {
            bound.number = it->get<float>();
            return true;
        }
        auto expression = Expression(object, field, where);
        if (expression == nullptr)
            return false;
        bound.expression = std::move(expression);
        return true;
    }

    // A field that is present must be a non-empty string even when it is optional. The output is
    // written only on success, so callers can test it for emptiness afterwards.
    bool Text(const json& object, const char* field, const std::string& where, std::string& out,
              bool required) {
        auto it = object.find(field);
        if (it == object.end()) {
            if (required)
                Problem(where, std::string("\"") + field + "\" is missing");
            return !required;
        }
        if (!it->is_string() || it->get<std::string>().empty()) {
            Problem(where, std::string("\"") + field + "\" is not a non-empty text");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

private:
    std::vector<std::string>& _problems;
};

// Without a usable name it stops at once and leaves def.name empty, which is what Parse tests
// instead of the result. Other faults are reported and reading goes on.
bool ReadStat(Reader& reader, const json& row, const std::string& where, StatDefinition& def) {
    if (!row.is_object()) {
        reader.Problem(where, "is not an object");
        return false;
    }
    if (!reader.Text(row, "name", where, def.name, true))
        return false;
    const std::string at = where + " (" + Quote(def.name) + ")";
    bool ok = true;
    if (auto it = row.find("value"); it != row.end()) {
        if (it->is_number()) {
            def.value = it->get<float>();
        } else {
            reader.Problem(at, "\"value\" is not a number");
            ok = false;
        }
    }
    // Set before the bounds are read, so a stat without "max" gets this ceiling; without "min" the
    // floor stays at 0 from StatBound.
    def.max.number = 1.0e9f;
    // The call stands left of && so that it runs even when ok is already false; swapped, an
    // earlier fault would hide later ones.
    ok = reader.Bound(row, "min", at, def.min) && ok;
    ok = reader.Bound(row, "max", at, def.max) && ok;
    if (row.contains("formula")) {
        def.formula = reader.Expression(row, "formula", at);
        ok = def.formula != nullptr && ok;
    }
    if (row.contains("regen")) {
        def.regen = reader.Expression(row, "regen", at);
        ok = def.regen != nullptr && ok;
        // A rate switches regeneration on by default. "regenEnabled" is read afterwards so that an
        // explicit value wins: a row with "regen" and "regenEnabled": false starts switched off.
        def.regenEnabled = true;
    }
    if (auto it = row.find("regenEnabled"); it != row.end()) {
        if (it->is_boolean()) {
            def.regenEnabled = it->get<bool>();
        } else {
            reader.Problem(at, "\"regenEnabled\" is not true or false");
            ok = false;
        }
    }
    // Reached even when ok is false, because Parse keeps such a stat and it needs its id.
    def.nameId = StatNames::Intern(def.name);
    return ok;
}

bool ReadChange(Reader& reader, const json& row, const std::string& where, EffectChange& change) {
    if (!row.is_object()) {
        reader.Problem(where, "is not an object");
        return false;
    }
    std::string op;
    if (!reader.Text(row, "op", where, op, true))
        return false;
    if (op == "add") {
        change.op = EffectOp::Add;
    } else if (op == "lasting") {
        change.op = EffectOp::Lasting;
    } else if (op == "damage") {
        change.op = EffectOp::Damage;
    } else {
        reader.Problem(where, "unknown op " + Quote(op));
        return false;
    }
    if (!reader.Text(row, "stat", where, change.stat, true))
        return false;
    change.statId = StatNames::Intern(change.stat);
    bool ok = true;
    if (!row.contains("value")) {
        reader.Problem(where, "\"value\" is missing");
        ok = false;
    } else {
        change.value = reader.Expression(row, "value", where);
        ok = change.value != nullptr && ok;
    }
    const char* damageOnly[] = {"critChance", "critFactor", "reduce", "defence", "drain", "absorb"};
    // On an add or lasting change these fields are an error rather than ignored: op "add" with a
    // "drain" fails, and the whole effect with it.
    if (change.op != EffectOp::Damage) {
        for (const char* field : damageOnly) {
            if (row.contains(field)) {
                reader.Problem(where, std::string("\"") + field + "\" belongs to a damage only");
                ok = false;
            }
        }
        return ok;
    }
    // An absent field leaves its pointer null and is no failure; one that is present but does not
    // read clears ok.
    auto expression = [&](const char* field, std::shared_ptr<const StatExpression>& out) {
        if (!row.contains(field))
            return;
        out = reader.Expression(row, field, where);
        ok = out != nullptr && ok;
    };
    expression("critChance", change.critChance);
    expression("critFactor", change.critFactor);
    expression("reduce", change.reduce);
    expression("defence", change.defence);
    expression("drain", change.drain);
    if (row.contains("absorb")) {
        ok = reader.Text(row, "absorb", where, change.absorb, true) && ok;
        // A rejected text leaves absorb empty, and absorbId then keeps -1.
        if (!change.absorb.empty())
            change.absorbId = StatNames::Intern(change.absorb);
    }
    return ok;
}

bool ReadEffect(Reader& reader, const json& row, const std::string& where, EffectDefinition& def) {
    if (!row.is_object()) {
        reader.Problem(where, "is not an object");
        return false;
    }
    if (!reader.Text(row, "name", where, def.name, true))
        return false;
    const std::string at = where + " (" + Quote(def.name) + ")";
    auto changes = row.find("changes");
    if (changes == row.end() || !changes->is_array() || changes->empty()) {
        reader.Problem(at, "\"changes\" is not a list of changes");
        return false;
    }
    bool ok = true;
    for (size_t i = 0; i < changes->size(); ++i) {
        EffectChange change;
        // A faulty change does not end the loop, so later ones are checked too, but it makes the
        // whole effect fail. Messages count changes from 0.
        if (!ReadChange(reader, (*changes)[i], at + " change " + std::to_string(i), change)) {
            ok = false;
            continue;
        }
        if (change.op == EffectOp::Lasting)
            ++def.lastingCount;
        def.changes.push_back(std::move(change));
    }
    // EffectInstance keeps what lasting changes gave in an array of kMaxLasting, so 8 pass and 9
    // reject the effect.
    if (def.lastingCount > EffectDefinition::kMaxLasting) {
        reader.Problem(
            at, "more than " + std::to_string(EffectDefinition::kMaxLasting) + " lasting changes");
        ok = false;
    }
    return ok;
}

// The is_transparent mark, together with std::equal_to<>, lets find take a string_view without
// building a std::string first.
struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

std::unordered_map<std::string, std::shared_ptr<const StatDefinitions>, PathHash, std::equal_to<>>&
LoadedAssets() {
    static std::unordered_map<std::string, std::shared_ptr<const StatDefinitions>, PathHash,
                              std::equal_to<>>
        loaded;
    return loaded;
}

}  // namespace

// Returns null only when the text is not a JSON object. Otherwise the result holds whatever could
// be read, so a caller must look at problems to tell a complete result from a partial one.
std::shared_ptr<const StatDefinitions> StatDefinitions::Parse(std::string_view text,
                                                              std::vector<std::string>& problems) {
    // The false turns exceptions off: malformed text comes back as a discarded value, which the
    // next test catches.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back("the definitions are not a JSON object");
        return nullptr;
    }
    Reader reader(problems);
    auto defs = std::make_shared<StatDefinitions>();
    auto stats = root.find("stats");
    if (stats == root.end() || !stats->is_array()) {
        reader.Problem("definitions", "\"stats\" is not a list");
    } else {
        for (size_t i = 0; i < stats->size(); ++i) {
            StatDefinition def;
            const std::string where = "stat " + std::to_string(i);
            // A stat that does not read whole is still defined (its name is known), with the
            // fields that did read; only a nameless or duplicate one is dropped.
            ReadStat(reader, (*stats)[i], where, def);
            if (def.name.empty())
                continue;
            if (defs->FindStat(def.name) != nullptr) {
                reader.Problem(where, "the stat " + Quote(def.name) + " is defined twice");
                continue;
            }
            defs->_stats.push_back(std::move(def));
            // The index maps a name to its position in the list. It must be current after each
            // push, because the duplicate check for the next stat goes through it.
            defs->_statIndex.clear();
            for (size_t s = 0; s < defs->_stats.size(); ++s)
                defs->_statIndex.emplace(defs->_stats[s].name, s);
        }
    }
    auto effects = root.find("effects");
    if (effects != root.end() && !effects->is_array()) {
        reader.Problem("definitions", "\"effects\" is not a list");
    } else if (effects != root.end()) {
        for (size_t i = 0; i < effects->size(); ++i) {
            EffectDefinition def;
            const std::string where = "effect " + std::to_string(i);
            // Unlike a stat, an effect with any fault is left out entirely, so none is kept with a
            // change missing.
            if (!ReadEffect(reader, (*effects)[i], where, def))
                continue;
            if (defs->FindEffect(def.name) != nullptr) {
                reader.Problem(where, "the effect " + Quote(def.name) + " is defined twice");
                continue;
            }
            defs->_effects.push_back(std::move(def));
            defs->_effectIndex.clear();
            for (size_t e = 0; e < defs->_effects.size(); ++e)
                defs->_effectIndex.emplace(defs->_effects[e].name, e);
        }
    }
    return defs;
}

// Definitions with problems are cached too, so a later call returns them without logging again. A
// missing or unusable file is not cached and is tried again on the next call.
std::shared_ptr<const StatDefinitions> StatDefinitions::Load(std::string_view path) {
    auto& loaded = LoadedAssets();
    if (auto it = loaded.find(path); it != loaded.end())
        return it->second;
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Error("Stats: no definitions at " + Quote(path));
        return nullptr;
    }
    std::vector<std::string> problems;
    auto defs = Parse(*text, problems);
    for (const std::string& problem : problems)
        Log::Error("Stats: " + std::string(path) + " " + problem);
    if (defs != nullptr)
        loaded.emplace(std::string(path), defs);
    return defs;
}

// The pointer leads into this object's own list, so it is valid only while the definitions are
// kept alive.
const StatDefinition* StatDefinitions::FindStat(std::string_view name) const {
    auto it = _statIndex.find(name);
    return it == _statIndex.end() ? nullptr : &_stats[it->second];
}

const EffectDefinition* StatDefinitions::FindEffect(std::string_view name) const {
    auto it = _effectIndex.find(name);
    return it == _effectIndex.end() ? nullptr : &_effects[it->second];
}

// Only the cache lets go; definitions still held elsewhere live on through their shared pointers.
void StatDefinitions::ResetForTests() {
    LoadedAssets().clear();
}

}  // namespace platform
