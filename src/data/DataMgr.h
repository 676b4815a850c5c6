// The process-wide store of everything the player owns: one entry per (value type, integer id),
// each a BindableProperty that notifies its callbacks on every write. Main thread only; nothing
// is locked, and callbacks run inside the write that triggers them.
//
// Contract:
// - Value types: bool, int32_t, int64_t, float, double, std::string, the int array
//   (std::vector<int32_t>) and the records Role, BagItem, Genealogy and Relics. Records and the
//   int array are kept as shared references (DataMgr::ValueOf<T>), null when empty; Get hands
//   out the stored record itself, and changes made to it in place notify nobody.
// - Order: types and, within a type, ids keep their insertion order; a position freed by a
//   removal is taken by the next insertion into that map, the most recently freed first. This is
//   the order of GetAll, of the predicate Get and of the snapshot.
// - Get(id) never fails: a missing entry is created holding the empty value. IsFindItem tells
//   whether an entry exists without creating one.
// - Only SetValue, DeleteValue, the start-up defaults and the snapshot reader notify; AllRemove
//   removes a whole type silently. Forms without an id use id 0.
// - SerializeToJson writes the compact snapshot (none for an empty store): one object per type,
//   "TypeName" then "Elements", each element "id" then "value", empty values left out. Plain
//   values are JSON values (a float always with a fraction: 5.0), records and the int array JSON
//   strings of their own JSON.
// - DeserializeFromJson reads a snapshot into the store and then applies the start-up defaults;
//   an empty text applies the defaults alone. Plain values are set (notifying); a record fills
//   a missing entry or one that holds an empty value (notifying its callbacks), while a
//   non-empty entry stays with the warning "已存在相同的数据id: {id}". An element that cannot be
//   read is skipped with the error "{why} \n DeserializeObjectError: id={id}  type={Name}
//   value={value}"; an unknown "TypeName" is skipped with a warning. A text that is not a JSON
//   array raises SnapshotFormatError, and then no defaults are applied.
// - Start-up defaults, in order, each only where no entry or an empty one exists: Newbie false,
//   Rank 1, RankNum 41, BossTime 5, BossRankHurt 250, Bag {18, 18, 18}, role 1 a new hero of
//   race 1, role 3 the built-in boss and role 2 a copy of it. The three roles are built on every
//   call, also when they are not needed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "data/BindableProperty.h"
#include "data/IBindableProperty.h"
#include "data/StoreTraits.h"
#include "platform/base/Delegate.h"
#include "platform/base/OrderedMap.h"

namespace Server {

class DataMgr {
public:
    template <typename T>
    using ValueOf = typename StoreTraits<T>::Value;
    template <typename T>
    using Callback = platform::Delegate<ValueOf<T>>;
    template <typename T>
    using Predicate = std::function<bool(const ValueOf<T>&)>;

    template <typename T>
    static ValueOf<T> Get(std::int32_t id) {
        return GetOrCreate<T>(id)->Value();
    }
    // The first value that passes, in store order; the empty value when none does.
    template <typename T>
    static ValueOf<T> Get(const Predicate<T>& predicate) {
        const TypeEntries* group = Store().Find(typeid(T));
        if (group != nullptr) {
            for (const auto& [id, entry] : group->entries) {
                const ValueOf<T>& value = Typed<T>(entry)->Value();
                if (predicate(value))
                    return value;
            }
        }
        return ValueOf<T>{};
    }

    // Every value in store order, empty ones included; none when the type was never stored or
    // was removed whole.
    template <typename T>
    static std::optional<std::vector<ValueOf<T>>> GetAll() {
        const TypeEntries* group = Store().Find(typeid(T));
        if (group == nullptr)
            return std::nullopt;
        std::vector<ValueOf<T>> values;
        values.reserve(group->entries.Size());
        for (const auto& [id, entry] : group->entries)
            values.push_back(Typed<T>(entry)->Value());
        return values;
    }
    // The values that pass, in store order; none when the type has no entries.
    template <typename T>
    static std::optional<std::vector<ValueOf<T>>> GetAll(const Predicate<T>& predicate) {
        const TypeEntries* group = Store().Find(typeid(T));
        if (group == nullptr || group->entries.Empty())
            return std::nullopt;
        std::vector<ValueOf<T>> values;
        for (const auto& [id, entry] : group->entries) {
            const ValueOf<T>& value = Typed<T>(entry)->Value();
            if (predicate(value))
                values.push_back(value);
        }
        return values;
    }

    template <typename T>
    static bool IsFindItem(std::int32_t id) {
        return GetCache<T>(id) != nullptr;
    }

    template <typename T>
    static void SetValue(std::int32_t id, ValueOf<T> value) {
        GetOrCreate<T>(id)->SetValue(std::move(value));
    }
    template <typename T>
    static void SetValue(ValueOf<T> value) {
        SetValue<T>(0, std::move(value));
    }

    // Notifies the entry's callbacks with the empty value, then removes the entry.
    template <typename T>
    static void DeleteValue(std::int32_t id) {
        auto entry = GetCache<T>(id);
        if (entry == nullptr)
            return;
        entry->SetValue(ValueOf<T>{});
        // A callback may have changed the store: look the type up again.
        if (TypeEntries* group = Store().Find(typeid(T)))
            group->entries.Erase(id);
    }

    template <typename T>
    static void AllRemove() {
        Store().Erase(typeid(T));
    }

    template <typename T>
    static void Bind(std::int32_t id, Callback<T> callback, bool isCallNow) {
        GetOrCreate<T>(id)->Bind(std::move(callback), isCallNow);
    }
    template <typename T>
    static void Bind(Callback<T> callback, bool isCallNow) {
        Bind<T>(0, std::move(callback), isCallNow);
    }
    template <typename T>
    static void Unbind(std::int32_t id, const Callback<T>& callback) {
        GetOrCreate<T>(id)->Unbind(callback);
    }
    template <typename T>
    static void Unbind(const Callback<T>& callback) {
        Unbind<T>(0, callback);
    }

    static std::optional<std::string> SerializeToJson();
    static void DeserializeFromJson(std::string_view json);

    // Tests: an empty store.
    static void ResetForTests();

private:
    struct TypeOps {
        std::string_view typeName;
        bool (*isEmpty)(const IBindableProperty& entry);
        void (*append)(JsonTextWriter& out, const IBindableProperty& entry);
    };
    using Entries =
        platform::OrderedMap<std::int32_t, std::shared_ptr<IBindableProperty>,
                             std::hash<std::int32_t>, platform::OrderedMapErase::ReuseFreed>;
    struct TypeEntries {
        const TypeOps* ops = nullptr;
        Entries entries;
    };
    using Types = platform::OrderedMap<std::type_index, TypeEntries, std::hash<std::type_index>,
                                       platform::OrderedMapErase::ReuseFreed>;

    template <typename T>
    using Entry = BindableProperty<ValueOf<T>>;

    static Types& Store();

    template <typename T>
    static const TypeOps& OpsOf() {
        static const TypeOps ops{
            StoreTraits<T>::TypeName,
            [](const IBindableProperty& entry) {
                return StoreTraits<T>::IsEmpty(static_cast<const Entry<T>&>(entry).Value());
            },
            [](JsonTextWriter& out, const IBindableProperty& entry) {
                const auto& value = static_cast<const Entry<T>&>(entry).Value();
                if constexpr (requires { StoreTraits<T>::AppendText(out, value); })
                    StoreTraits<T>::AppendText(out, value);
                else
                    out.Value(nlohmann::ordered_json(StoreTraits<T>::Write(value)));
            },
        };
        return ops;
    }

    template <typename T>
    static Entry<T>* Typed(const std::shared_ptr<IBindableProperty>& entry) {
        return static_cast<Entry<T>*>(entry.get());
    }

    template <typename T>
    static std::shared_ptr<Entry<T>> GetCache(std::int32_t id) {
        const TypeEntries* group = Store().Find(typeid(T));
        if (group == nullptr)
            return nullptr;
        const std::shared_ptr<IBindableProperty>* entry = group->entries.Find(id);
        return entry == nullptr ? nullptr : std::static_pointer_cast<Entry<T>>(*entry);
    }

    template <typename T>
    static std::shared_ptr<Entry<T>> GetOrCreate(std::int32_t id) {
        if (auto entry = GetCache<T>(id))
            return entry;
        auto entry = std::make_shared<Entry<T>>();
        Group<T>().entries.Set(id, entry);
        return entry;
    }

    template <typename T>
    static TypeEntries& Group() {
        Types& types = Store();
        if (TypeEntries* group = types.Find(typeid(T)))
            return *group;
        return types.Set(typeid(T), TypeEntries{&OpsOf<T>(), Entries()});
    }

    // A loaded record: a new entry, made without calling anything; or the value of an entry that
    // holds an empty one, so that what was bound to it hears of the record.
    template <typename T>
    static void AddData(std::int32_t id, ValueOf<T> value) {
        auto existing = GetCache<T>(id);
        if (existing == nullptr) {
            Group<T>().entries.Set(id, std::make_shared<Entry<T>>(std::move(value)));
        } else if (StoreTraits<T>::IsEmpty(existing->Value())) {
            existing->SetValue(std::move(value));
        } else {
            WarnDuplicate(id);
        }
    }

    template <typename T>
    static void SetValueIfEmpty(std::int32_t id, ValueOf<T> value) {
        auto existing = GetCache<T>(id);
        if (existing == nullptr || StoreTraits<T>::IsEmpty(existing->Value()))
            SetValue<T>(id, std::move(value));
    }

    template <typename T>
    static void ReadPlain(std::int32_t id, const nlohmann::json& value) {
        SetValue<T>(id, StoreTraits<T>::Read(value));
    }
    template <typename T>
    static void ReadShared(std::int32_t id, const nlohmann::json& value) {
        AddData<T>(id, StoreTraits<T>::Read(value));
    }

    struct SnapshotType;
    static const SnapshotType* FindSnapshotType(std::string_view typeName);
    static void ReadGroup(const nlohmann::json& group);
    static void WarnDuplicate(std::int32_t id);
    static void TryInitProperty();
};

}  // namespace Server
