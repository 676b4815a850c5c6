// The save stream of a stat set (StatSet::Save, StatSet::Load). Little-endian throughout:
//
//   "KSTS" u16 version (1)
//   u32 stats,   each: text name, u8 flags (1 run-time, 2 regeneration on, 4 fixed minimum,
//                8 fixed maximum), f32 value (a derived stat's offset), [f32 min], [f32 max]
//   u32 effects, each: text name, text origin, u8 given, each: text stat, f32 delta
//   text: u16 length, then that many bytes
//
// Loading reads the whole stream into a scratch copy first and checks every length and count
// against the bytes left, so a truncated or forged stream changes nothing.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/stats/StatNames.h"
#include "platform/stats/StatSet.h"

namespace platform {

namespace {

// There is no terminating zero in this array, so sizeof kMagic is exactly the four bytes that Save
// writes and Reader::Magic compares and skips.
constexpr char kMagic[4] = {'K', 'S', 'T', 'S'};
// Load accepts this number alone, so a change to the layout needs a new number, and streams
// already saved are then refused.
constexpr uint16_t kVersion = 1;

// These bits are part of the stream, so renumbering them changes what saved data means. A run-time
// stat with both bounds fixed and regeneration off has flags 1 + 4 + 8 = 13, and three floats
// follow: value, minimum, maximum.
enum StatFlags : uint8_t { kRunTime = 1, kRegenOn = 2, kFixedMin = 4, kFixedMax = 8 };

// Appends to a vector the caller owns, which must outlive the writer. Shifts put the low byte
// first whatever the machine's byte order: 0x01020304 goes out as 04 03 02 01.
class Writer {
public:
    explicit Writer(std::vector<uint8_t>& out) : _out(out) {}
    void U8(uint8_t v) { _out.push_back(v); }
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void F32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        U32(bits);
    }
    void Text(std::string_view text) {
        // A longer text is cut to 65535 bytes, so the u16 length always agrees with the bytes that
        // follow it.
        const size_t length = std::min<size_t>(text.size(), 0xFFFF);
        U16(static_cast<uint16_t>(length));
        _out.insert(_out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
    }

private:
    std::vector<uint8_t>& _out;
};

// Every read checks the bytes left before it advances, so _pos never passes the end and the
// subtraction in Left cannot wrap. The reader only views the bytes; the caller keeps them alive.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    size_t Left() const { return _bytes.size() - _pos; }
    // Keeps the first reason only, and returns false so that a failing read can report and return
    // in one statement.
    bool Fail(const char* why) {
        if (_error == nullptr)
            _error = why;
        return false;
    }
    const char* Error() const { return _error; }

    bool U8(uint8_t& v) {
        if (Left() < 1)
            return Fail("the stream ends early");
        v = _bytes[_pos++];
        return true;
    }
    bool U16(uint16_t& v) {
        if (Left() < 2)
            return Fail("the stream ends early");
        v = static_cast<uint16_t>(_bytes[_pos] | (_bytes[_pos + 1] << 8));
        _pos += 2;
        return true;
    }
    bool U32(uint32_t& v) {
        if (Left() < 4)
            return Fail("the stream ends early");
        v = 0;
        // Each byte is widened to unsigned before the shift; as a plain int, a high byte of 0x80
        // or more shifted by 24 would reach the sign bit.
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(_bytes[_pos + i]) << (8 * i);
        _pos += 4;
        return true;
    }
    // Copies the bit pattern as it is, so infinities and NaN get through; Load has to test for
    // them.
    bool F32(float& v) {
        uint32_t bits;
        if (!U32(bits))
            return false;
        std::memcpy(&v, &bits, sizeof v);
        return true;
    }
    bool Text(std::string& text) {
        uint16_t length;
        if (!U16(length))
            return false;
        if (Left() < length)
            return Fail("a text runs past the end");
        text.assign(reinterpret_cast<const char*>(_bytes.data() + _pos), length);
        _pos += length;
        return true;
    }
    bool Magic() {
        // The comparison starts at the first byte of the stream, not at _pos, so this must be the
        // first read. The length test comes first to keep memcmp inside the span.
        if (Left() < sizeof kMagic || std::memcmp(_bytes.data(), kMagic, sizeof kMagic) != 0)
            return Fail("the stream is not a stat set's");
        _pos += sizeof kMagic;
        return true;
    }

private:
    std::span<const uint8_t> _bytes;
    size_t _pos = 0;
    const char* _error = nullptr;
};

// A bound whose flag is not set stays 0 here and is not applied; the 0 also lets it pass the
// finite check in Load.
struct SavedStat {
    std::string name;
    uint8_t flags = 0;
    float value = 0.0f;
    float min = 0.0f;
    float max = 0.0f;
};

// The changes are held by stat name and become ids only when Load applies them.
struct SavedEffect {
    std::string name;
    std::string origin;
    std::vector<std::pair<std::string, float>> given;
};

// The smallest a saved stat and a saved effect can be, to bound counts by the bytes left.
constexpr size_t kMinStatBytes = 2 + 1 + 4;
constexpr size_t kMinEffectBytes = 2 + 2 + 1;

}  // namespace

std::vector<uint8_t> StatSet::Save() const {
    std::vector<uint8_t> out;
    Writer w(out);
    for (char c : kMagic)
        w.U8(static_cast<uint8_t>(c));
    w.U16(kVersion);
    w.U32(static_cast<uint32_t>(_stats.size()));
    for (const Stat& stat : _stats) {
        uint8_t flags = 0;
        if (stat._runTime)
            flags |= kRunTime;
        if (stat._regenEnabled)
            flags |= kRegenOn;
        // A bound with an expression is not written; after loading, such a bound stays as the
        // receiving set has it. The flags must be complete before they are written, because they
        // tell the reader which floats follow.
        if (stat._min.expression == nullptr)
            flags |= kFixedMin;
        if (stat._max.expression == nullptr)
            flags |= kFixedMax;
        w.Text(stat.Name());
        w.U8(flags);
        w.F32(stat._value);
        if (flags & kFixedMin)
            w.F32(stat._min.number);
        if (flags & kFixedMax)
            w.F32(stat._max.number);
    }
    w.U32(static_cast<uint32_t>(_effects.size()));
    for (const EffectInstance& instance : _effects) {
        w.Text(instance.definition->name);
        w.Text(instance.origin);
        w.U8(static_cast<uint8_t>(instance.givenCount));
        for (int i = 0; i < instance.givenCount; ++i) {
            const EffectInstance::Given& given = instance.given[static_cast<size_t>(i)];
            w.Text(StatNames::Name(given.statId));
            w.F32(given.delta);
        }
    }
    return out;
}

bool StatSet::Load(std::span<const uint8_t> bytes) {
    Reader r(bytes);
    std::vector<SavedStat> stats;
    std::vector<SavedEffect> effects;
    // Fills only the local vectors. Every false return has gone through Fail, so Error() is not
    // null when the warning is built.
    auto read = [&]() -> bool {
        uint16_t version;
        if (!r.Magic() || !r.U16(version))
            return false;
        if (version != kVersion)
            return r.Fail("the stream is of another version");
        uint32_t count;
        if (!r.U32(count))
            return false;
        if (count > kMaxSavedStats)
            return r.Fail("too many stats");
        // Checked before resize, so a forged count cannot cause a large allocation. With 70 bytes
        // left, at most 70 / 7 = 10 stats are accepted. Dividing also avoids a product that could
        // overflow.
        if (count > r.Left() / kMinStatBytes)
            return r.Fail("the stream ends early");
        stats.resize(count);
        for (SavedStat& stat : stats) {
            if (!r.Text(stat.name) || !r.U8(stat.flags) || !r.F32(stat.value))
                return false;
            if ((stat.flags & kFixedMin) && !r.F32(stat.min))
                return false;
            if ((stat.flags & kFixedMax) && !r.F32(stat.max))
                return false;
            if (!std::isfinite(stat.min) || !std::isfinite(stat.max))
                return r.Fail("a range is not a number");
        }
        if (!r.U32(count))
            return false;
        if (count > kMaxSavedEffects)
            return r.Fail("too many effects");
        if (count > r.Left() / kMinEffectBytes)
            return r.Fail("the stream ends early");
        effects.resize(count);
        for (SavedEffect& effect : effects) {
            uint8_t given;
            if (!r.Text(effect.name) || !r.Text(effect.origin) || !r.U8(given))
                return false;
            // Also keeps the later writes into the instance's given array within kMaxLasting
            // entries.
            if (given > EffectDefinition::kMaxLasting)
                return r.Fail("an effect gave too much");
            effect.given.resize(given);
            for (auto& [stat, delta] : effect.given)
                if (!r.Text(stat) || !r.F32(delta))
                    return false;
        }
        if (r.Left() != 0)
            return r.Fail("bytes are left after the stream");
        return true;
    };
    if (!read()) {
        Log::Warning(std::string("Stats: the saved stats do not load: ") + r.Error());
        return false;
    }

    // From here on the set itself changes. The notes stay open over all the changes below, so no
    // health callback runs on a half-loaded set.
    HealthNotes notes;
    Open(notes);
    // The saved values already hold what the saved effects gave: the instances come back as
    // records only, and the current ones go without giving back.
    _effects.clear();
    for (const SavedStat& saved : stats) {
        Stat* stat = Find(saved.name);
        if (stat == nullptr) {
            if (!(saved.flags & kRunTime))
                continue;  // a stat these definitions dropped
            stat = &MakeStat(StatNames::Intern(saved.name));
            stat->_runTime = true;
        }
        // A saved fixed bound replaces even one that follows an expression. Both bounds are set
        // before Store runs, so the value is not stored against the old range.
        if (saved.flags & kFixedMin)
            stat->_min = StatBound{saved.min, nullptr};
        if (saved.flags & kFixedMax)
            stat->_max = StatBound{saved.max, nullptr};
        // The saved switch alone is not enough: a stat without regeneration in this set stays off.
        stat->_regenEnabled = (saved.flags & kRegenOn) != 0 && stat->HasRegen();
        // A value that is not finite costs only itself: the stat keeps its current value but has
        // already taken the saved bounds and switch. A bound that is not finite refuses the whole
        // stream.
        if (!std::isfinite(saved.value))
            continue;
        if (stat->IsDerived()) {
            // For a derived stat _value is only the offset, so the change to report is measured on
            // the computed value: 10 before and 15 after notes a delta of 5. The false keeps
            // loading out of the modify callbacks.
            const float before = stat->Value();
            stat->_value = saved.value;
            const float after = stat->Value();
            if (stat->_nameId == _healthId && after != before)
                Note(after - before, after, false);
        } else {
            Store(*stat, saved.value, false);
        }
    }
    // Runs after the stats, so that changes given to run-time stats made above can be resolved.
    for (const SavedEffect& saved : effects) {
        const EffectDefinition* def = _definitions->FindEffect(saved.name);
        if (def == nullptr)
            continue;
        EffectInstance& instance = _effects.emplace_back();
        instance.definition = def;
        instance.origin = saved.origin;
        for (const auto& [name, delta] : saved.given) {
            const int32_t id = StatNames::Find(name);
            // FindById compares the id as unsigned, so a negative one also yields null. A skipped
            // change leaves no gap: if the second of three is unknown, the third takes index 1 and
            // the count ends at 2.
            if (FindById(id) == nullptr || !std::isfinite(delta))
                continue;
            instance.given[static_cast<size_t>(instance.givenCount++)] = {id, delta};
        }
    }
    // Bounds and derived offsets were written directly above, without Store, so settling is
    // forced. It happens before Close, while health changes can still be noted.
    _boundsDirty = true;
    Settle();
    Close(notes);
    // Must stay last: a callback may destroy the set, so no member is touched after it.
    Fire(notes);
    return true;
}

}  // namespace platform
