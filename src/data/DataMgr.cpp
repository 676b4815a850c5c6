/*
 * Writes the player-data store out as snapshot text, reads it back, and fills in the start-up
 * defaults. Writing walks the type groups in store order and lets each group's ops render its
 * entries. Reading parses the whole text first, then finds a reader by each group's type name and
 * passes it the elements one by one. A group or element that cannot be read costs only itself,
 * while text that is not a JSON array throws before the store is touched.
 */
#include "data/DataMgr.h"

#include <array>
#include <exception>

#include "data/PropertyId.h"
#include "data/RoleInterface.h"
#include "data/SnapshotFormatError.h"
#include "platform/base/JsonValueText.h"
#include "platform/base/Log.h"
#include "platform/base/Sha256Digest.h"

namespace Server {

using platform::JsonValueText;

// One row of the reader table. The function pointer lets ReadGroup, which knows a type only by its
// text name, reach the templated readers in the header; shortName is used in error lines alone.
struct DataMgr::SnapshotType {
    std::string_view typeName;
    std::string_view shortName;
    void (*read)(std::int32_t id, const nlohmann::json& value);
};

// A function-local static, so the map is built on first use and does not depend on the order in
// which translation units start up.
DataMgr::Types& DataMgr::Store() {
    static Types types;
    return types;
}

void DataMgr::ResetForTests() {
    Store().Clear();
}

// The match is exact, and null means the name is unknown. A new value type needs a row here too,
// or its group would be written to the snapshot but skipped on the next load.
const DataMgr::SnapshotType* DataMgr::FindSnapshotType(std::string_view typeName) {
    // Plain types use ReadPlain, which overwrites an existing entry. The int array and the records
    // use ReadShared, which keeps a non-empty entry.
    static const std::array<SnapshotType, 11> types{{
        {StoreTraits<bool>::TypeName, StoreTraits<bool>::ShortName, &ReadPlain<bool>},
        {StoreTraits<std::int32_t>::TypeName, StoreTraits<std::int32_t>::ShortName,
         &ReadPlain<std::int32_t>},
        {StoreTraits<float>::TypeName, StoreTraits<float>::ShortName, &ReadPlain<float>},
        {StoreTraits<double>::TypeName, StoreTraits<double>::ShortName, &ReadPlain<double>},
        {StoreTraits<std::int64_t>::TypeName, StoreTraits<std::int64_t>::ShortName,
         &ReadPlain<std::int64_t>},
        {StoreTraits<std::string>::TypeName, StoreTraits<std::string>::ShortName,
         &ReadPlain<std::string>},
        {StoreTraits<std::vector<std::int32_t>>::TypeName,
         StoreTraits<std::vector<std::int32_t>>::ShortName, &ReadShared<std::vector<std::int32_t>>},
        {StoreTraits<Role>::TypeName, StoreTraits<Role>::ShortName, &ReadShared<Role>},
        {StoreTraits<BagItem>::TypeName, StoreTraits<BagItem>::ShortName, &ReadShared<BagItem>},
        {StoreTraits<Genealogy>::TypeName, StoreTraits<Genealogy>::ShortName,
         &ReadShared<Genealogy>},
        {StoreTraits<Relics>::TypeName, StoreTraits<Relics>::ShortName, &ReadShared<Relics>},
    }};
    for (const SnapshotType& type : types) {
        if (type.typeName == typeName)
            return &type;
    }
    return nullptr;
}

// A type whose entries are all empty, or were all deleted, still writes its group with an empty
// "Elements" array, which reads back as nothing.
std::optional<std::string> DataMgr::SerializeToJson() {
    const Types& types = Store();
    if (types.Empty())
        return std::nullopt;
    // Written as text, no document: the same bytes as dumping
    // [{"TypeName":..,"Elements":[{"id":..,"value":..},..]},..].
    std::string text;
    text.reserve(64 * 1024);
    JsonTextWriter out(text);
    out.Raw('[');
    bool firstType = true;
    for (const auto& [type, group] : types) {
        if (!firstType)
            out.Raw(',');
        firstType = false;
        out.Raw("{\"TypeName\":");
        out.String(group.ops->typeName);
        out.Raw(",\"Elements\":[");
        // Counts elements written, not positions: with id 1 empty and ids 2 and 3 filled, the only
        // comma goes between 2 and 3.
        bool firstElement = true;
        for (const auto& [id, entry] : group.entries) {
            if (group.ops->isEmpty(*entry))
                continue;
            if (!firstElement)
                out.Raw(',');
            firstElement = false;
            out.Raw("{\"id\":");
            out.Int(id);
            out.Raw(",\"value\":");
            group.ops->append(out, *entry);
            out.Raw('}');
        }
        out.Raw("]}");
    }
    out.Raw(']');
    return text;
}

// Nothing is cleared first: the snapshot is laid over whatever the store already holds.
void DataMgr::DeserializeFromJson(std::string_view json) {
    if (!json.empty()) {
        // The size and the first 16 hex digits of the hash let two loads be compared in the log
        // without writing out the data.
        platform::Log::Info("DataMgr snapshot: " + std::to_string(json.size()) + " bytes, sha256 " +
                            platform::Sha256Hex(json).substr(0, 16));
        nlohmann::json root;
        try {
            root = nlohmann::json::parse(json);
        } catch (const nlohmann::json::parse_error& error) {
            throw SnapshotFormatError(std::string("the player-data snapshot is not JSON: ") +
                                      error.what());
        }
        if (!root.is_array()) {
            throw SnapshotFormatError(std::string("the player-data snapshot is not a JSON array "
                                                  "but ") +
                                      root.type_name());
        }
        for (const nlohmann::json& group : root)
            ReadGroup(group);
    }
    // Must follow the groups. A default role or bag set earlier would be a non-empty entry, and
    // the saved one with the same id would then be dropped as a duplicate.
    TryInitProperty();
}

void DataMgr::ReadGroup(const nlohmann::json& group) {
    // For a non-object, name is only a placeholder: the test below checks is_object first and
    // returns before it is dereferenced.
    const auto name = group.is_object() ? group.find("TypeName") : group.end();
    if (!group.is_object() || name == group.end() || !name->is_string()) {
        platform::Log::Warning("DataMgr snapshot: a type without \"TypeName\" is skipped (" +
                               JsonValueText::Of(group) + ")");
        return;
    }
    const SnapshotType* type = FindSnapshotType(name->get_ref<const std::string&>());
    if (type == nullptr) {
        platform::Log::Warning("DataMgr snapshot: unknown type name " + JsonValueText::Of(*name) +
                               ", its elements are skipped");
        return;
    }
    const auto elements = group.find("Elements");
    if (elements == group.end() || !elements->is_array()) {
        platform::Log::Warning("DataMgr snapshot: " + std::string(type->typeName) +
                               " has no \"Elements\" array, skipped");
        return;
    }
    for (const nlohmann::json& element : *elements) {
        // Both texts are replaced as soon as the part is known, so the error line shows how far
        // the element got.
        std::string idText = "none";
        std::string valueText = "none";
        try {
            if (!element.is_object()) {
                valueText = JsonValueText::Of(element);
                throw RecordJsonError(std::string("an element must be an object, found ") +
                                      element.type_name());
            }
            const auto id = element.find("id");
            const auto value = element.find("value");
            if (id != element.end())
                idText = JsonValueText::Of(*id);
            if (value != element.end())
                valueText = JsonValueText::Of(*value);
            if (id == element.end() || value == element.end())
                throw RecordJsonError("an element needs \"id\" and \"value\"");
            // The id follows the same reading rules as a stored int32. Once it is read, the error
            // line shows the number instead of its JSON text.
            const std::int32_t key = StoreTraits<std::int32_t>::Read(*id);
            idText = std::to_string(key);
            type->read(key, *value);
        } catch (const std::exception& error) {
            platform::Log::Error(std::string(error.what()) +
                                 " \n DeserializeObjectError: id=" + idText +
                                 "  type=" + std::string(type->shortName) + " value=" + valueText);
        }
    }
}

// Called by AddData when a loaded record meets a non-empty entry; the loaded one is dropped. The
// text says that the same data id already exists.
void DataMgr::WarnDuplicate(std::int32_t id) {
    platform::Log::Warning("已存在相同的数据id: " + std::to_string(id));
}

// Each default goes in through SetValue, so callbacks already bound to an empty entry hear of it.
void DataMgr::TryInitProperty() {
    SetValueIfEmpty<bool>(PropertyId::Newbie, false);
    SetValueIfEmpty<std::int32_t>(PropertyId::Rank, 1);
    SetValueIfEmpty<std::int32_t>(PropertyId::RankNum, 41);
    SetValueIfEmpty<float>(PropertyId::BossTime, 5.0f);
    SetValueIfEmpty<std::int32_t>(PropertyId::BossRankHurt, 250);
    SetValueIfEmpty<std::vector<std::int32_t>>(
        PropertyId::Bag,
        std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{18, 18, 18}));
    SetValueIfEmpty<Role>(1, RoleInterface::InitCreateRole(1));
    // Roles 3 and 2 are equal but separate, so a change made through one id never shows through
    // the other, before or after a restart.
    std::shared_ptr<Role> boss = RoleInterface::InitManualCreateRole(1);
    // Copied before boss is moved away on the next line, which leaves that pointer null.
    auto previous = std::make_shared<Role>(*boss);
    SetValueIfEmpty<Role>(3, std::move(boss));
    SetValueIfEmpty<Role>(2, std::move(previous));
}

}  // namespace Server
