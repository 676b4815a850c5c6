// Reads the configured fields of a behaviour asset from JSON. The top of an asset and every nested
// object are read by one reader each; a kind lists its fields (IBehaviour::Fields) and the reader
// fills them.
//
// Format:
// - An object's keys are its field names; a missing key keeps the field's default.
// - bool, whole numbers, numbers and texts as JSON has them; an enumeration by its name
//   ("RoundEnd") or its number.
// - An object field holds null or {"kind": "Buff.ToxinEffect", <its fields>}; a list field holds an
//   array of such objects. The kind names the class with its family ("Skill.", "Buff.",
//   "Condition.", "Hook."), since some class names exist in two families; kinds come only from the
//   closed registry (BehaviourKinds), and a kind must belong to the family its field asks for. A
//   null entry of a list stays an empty place, which the engine skips.
//
// Failures: the first fault stops the reading and is kept as one line naming the file, the place
// in it, the kind being read and the field:
//   Buffs/12002.json effects[0] (Buff.ToxinEffect): unknown field "cont"
// A key that no field reads is a fault (CheckUnusedKeys, which the reader of a nested object calls
// itself). Nothing raises.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "battle/EnumNames.h"
#include "battle/IBehaviour.h"
#include "platform/base/JsonValueText.h"

class BehaviourReader {
public:
    // The reader of the top of an asset; file names the asset in fault lines.
    BehaviourReader(const nlohmann::json& object, std::string file);

    void Field(std::string_view name, bool& value);
    void Field(std::string_view name, int32_t& value);
    void Field(std::string_view name, float& value);
    void Field(std::string_view name, std::string& value);

    template <typename E>
        requires std::is_enum_v<E>
    void Field(std::string_view name, E& value) {
        const nlohmann::json* json = Take(name);
        if (json == nullptr) return;
        std::optional<E> read;
        if (json->is_string()) {
            read = EnumFromName<E>(json->get_ref<const std::string&>());
        } else if (json->is_number_integer()) {
            read = EnumFromValue<E>(json->get<int64_t>());
        }
        if (!read) {
            Fail(name, platform::JsonValueText::Of(*json) + " names no " + std::string(EnumNames<E>::Type));
            return;
        }
        value = *read;
    }

    // One object of the interface's family, or null.
    template <typename I>
    void Field(std::string_view name, std::shared_ptr<I>& value) {
        const nlohmann::json* json = Take(name);
        if (json == nullptr) return;
        if (json->is_null()) {
            value.reset();
            return;
        }
        value = ReadAs<I>(*json, std::string(name));
    }

    // A list of objects of the interface's family.
    template <typename I>
    void Field(std::string_view name, std::vector<std::shared_ptr<I>>& list) {
        const nlohmann::json* json = Take(name);
        if (json == nullptr) return;
        if (!json->is_array()) {
            Fail(name, "must be a list");
            return;
        }
        std::vector<std::shared_ptr<I>> read;
        for (size_t i = 0; i < json->size() && !Failed(); ++i) {
            const nlohmann::json& item = (*json)[i];
            const std::string path = std::string(name) + "[" + std::to_string(i) + "]";
            read.push_back(item.is_null() ? nullptr : ReadAs<I>(item, path));
        }
        if (!Failed()) list = std::move(read);
    }

    // Every key of the object that no field read is a fault.
    void CheckUnusedKeys();

    bool Failed() const { return !_fault->empty(); }
    // The first fault, or empty.
    const std::string& Fault() const { return *_fault; }

private:
    using FamilyTest = bool (*)(const IBehaviour*);

    BehaviourReader(const nlohmann::json& object, const BehaviourReader& parent, std::string path,
                    std::string kind);

    // The value of the key, marked as read; null when missing or once reading failed.
    const nlohmann::json* Take(std::string_view name);
    // A fault of one field ("field "count" must be a whole number"), or of the object itself when
    // field is empty.
    void Fail(std::string_view field, const std::string& what);
    std::unique_ptr<IBehaviour> ReadObject(const nlohmann::json& json, const std::string& path,
                                           std::string_view family, FamilyTest belongs);

    template <typename I>
    std::shared_ptr<I> ReadAs(const nlohmann::json& json, const std::string& path) {
        const FamilyTest belongs = [](const IBehaviour* b) {
            return dynamic_cast<const I*>(b) != nullptr;
        };
        std::unique_ptr<IBehaviour> object = ReadObject(json, path, I::Family, belongs);
        I* typed = dynamic_cast<I*>(object.get());
        if (typed == nullptr) return nullptr;
        object.release();
        return std::shared_ptr<I>(typed);
    }

    const nlohmann::json& _object;
    std::string _file;
    std::string _path;
    std::string _kind;
    std::vector<std::string> _read;
    // Shared by the readers of one asset: the first fault ends them all.
    std::shared_ptr<std::string> _fault;
};
