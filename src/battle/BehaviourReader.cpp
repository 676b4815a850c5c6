/*
 * Reads behaviour objects from JSON field by field and keeps the first fault found. An object's
 * Fields calls Field for its values; Take notes each key it finds, and CheckUnusedKeys afterwards
 * rejects keys nobody asked for. ReadObject creates nested objects by kind and gives each a child
 * reader. After a fault Take returns null, so the remaining values stay as they were.
 */
#include "battle/BehaviourReader.h"

#include <algorithm>
#include <limits>

#include "battle/BehaviourKinds.h"

namespace {

constexpr std::string_view kKindKey = "kind";

}  // namespace

BehaviourReader::BehaviourReader(const nlohmann::json& object, std::string file)
    : _object(object), _file(std::move(file)), _fault(std::make_shared<std::string>()) {
    if (!_object.is_object()) Fail({}, "the asset must be a JSON object");
}

// The child shares the parent's fault string, so a fault deep in a nested object stops the readers
// above it as well.
BehaviourReader::BehaviourReader(const nlohmann::json& object, const BehaviourReader& parent,
                                 std::string path, std::string kind)
    : _object(object),
      _file(parent._file),
      _path(std::move(path)),
      _kind(std::move(kind)),
      _fault(parent._fault) {}

// A missing key also gives null and is no fault, so each Field leaves its value at the default.
const nlohmann::json* BehaviourReader::Take(std::string_view name) {
    if (Failed() || !_object.is_object()) return nullptr;
    auto it = _object.find(name);
    if (it == _object.end()) return nullptr;
    _read.emplace_back(name);
    return &*it;
}

// Later faults are ignored, as they may only follow from the first. File "Skill/7.json", path "p",
// kind "k" and field "f" give: Skill/7.json p (k): field "f" must be a number.
void BehaviourReader::Fail(std::string_view field, const std::string& what) {
    if (Failed()) return;
    std::string line = _file;
    if (!_path.empty()) line += " " + _path;
    if (!_kind.empty()) line += " (" + _kind + ")";
    line += ": ";
    if (!field.empty()) line += "field \"" + std::string(field) + "\" ";
    *_fault = line + what;
}

void BehaviourReader::Field(std::string_view name, bool& value) {
    const nlohmann::json* json = Take(name);
    if (json == nullptr) return;
    if (!json->is_boolean()) {
        Fail(name, "must be true or false");
        return;
    }
    value = json->get<bool>();
}

void BehaviourReader::Field(std::string_view name, int32_t& value) {
    const nlohmann::json* json = Take(name);
    if (json == nullptr) return;
    // 5 passes, but 5.0 is stored as a floating number and is refused.
    if (!json->is_number_integer()) {
        Fail(name, "must be a whole number");
        return;
    }
    // Read wide first so the range can be tested before narrowing: 3000000000 is reported instead
    // of wrapping.
    const int64_t read = json->get<int64_t>();
    if (read < std::numeric_limits<int32_t>::min() || read > std::numeric_limits<int32_t>::max()) {
        Fail(name, "is out of range");
        return;
    }
    value = static_cast<int32_t>(read);
}

void BehaviourReader::Field(std::string_view name, float& value) {
    const nlohmann::json* json = Take(name);
    if (json == nullptr) return;
    // Whole numbers are accepted too, so 3 reads as 3.0.
    if (!json->is_number()) {
        Fail(name, "must be a number");
        return;
    }
    value = json->get<float>();
}

void BehaviourReader::Field(std::string_view name, std::string& value) {
    const nlohmann::json* json = Take(name);
    if (json == nullptr) return;
    if (!json->is_string()) {
        Fail(name, "must be a text");
        return;
    }
    value = json->get<std::string>();
}

void BehaviourReader::CheckUnusedKeys() {
    if (Failed() || !_object.is_object()) return;
    for (auto it = _object.begin(); it != _object.end(); ++it) {
        // "kind" is exempt only in a reader that has a kind. The root reader has none, so there
        // the key is an unknown field unless something read it.
        if (!_kind.empty() && it.key() == kKindKey) continue;
        if (std::find(_read.begin(), _read.end(), it.key()) == _read.end()) {
            Fail({}, "unknown field " + platform::JsonValueText::Quote(it.key()));
            return;
        }
    }
}

std::unique_ptr<IBehaviour> BehaviourReader::ReadObject(const nlohmann::json& json,
                                                        const std::string& path,
                                                        std::string_view family,
                                                        FamilyTest belongs) {
    if (Failed()) return nullptr;
    // Faults of the object itself are reported at its own place.
    BehaviourReader place(json, *this, path, {});
    if (!json.is_object()) {
        place.Fail({}, "must be an object with a \"kind\"");
        return nullptr;
    }
    auto kindIt = json.find(kKindKey);
    if (kindIt == json.end() || !kindIt->is_string()) {
        place.Fail({}, "has no \"kind\"");
        return nullptr;
    }
    const std::string& kind = kindIt->get_ref<const std::string&>();
    std::unique_ptr<IBehaviour> object = BehaviourKinds::Create(kind);
    if (!object) {
        place.Fail({}, "unknown kind " + platform::JsonValueText::Quote(kind));
        return nullptr;
    }
    BehaviourReader reader(json, *this, path, kind);
    // Tested before Fields, so an object of the wrong family never reads its values.
    if (!belongs(object.get())) {
        reader.Fail({}, "the kind is not a " + std::string(family));
        return nullptr;
    }
    object->Fields(reader);
    reader.CheckUnusedKeys();
    // The child's fault is visible here through the shared string; the partly read object is then
    // discarded.
    if (Failed()) return nullptr;
    return object;
}
