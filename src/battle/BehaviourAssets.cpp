/*
 * Loads behaviour prototypes on demand and caches them by id, with one parser shared by the game
 * and the content check. Skill and Buff go through Load, which on a cache miss fetches the text
 * and passes it to ParseSkill or ParseBuff. Both end in Parse, where the new object's Fields pulls
 * its values through a BehaviourReader. The outcome is either an asset or a fault text, and only
 * Load logs the fault.
 */
#include "battle/BehaviourAssets.h"

#include <optional>
#include <unordered_map>

#include "battle/BehaviourReader.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"

namespace {

// Values are held by pointer, so a prototype keeps its address when the map grows.
template <typename T>
using Cache = std::unordered_map<int32_t, std::unique_ptr<T>>;

struct Store {
    // A null entry records an asset that is missing or broken, so it is reported once.
    Cache<SkillConfigLogic> skills;
    Cache<BuffConfigData> buffs;
};

Store& TheStore() {
    static Store store;
    return store;
}

template <typename T, typename Read>
BehaviourAssets::Parsed<T> Parse(std::string_view text, const std::string& file, Read read) {
    BehaviourAssets::Parsed<T> result;
    // The last argument turns parse exceptions off; bad text comes back as a discarded value
    // instead.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        result.fault = file + ": the file is not valid JSON";
        return result;
    }
    auto asset = std::make_unique<T>();
    BehaviourReader reader(json, file);
    read(*asset, reader);
    // Has to follow read, because a key counts as unused when no Field call asked for it.
    reader.CheckUnusedKeys();
    // A fault may leave the object partly filled; it is destroyed here and never reaches the
    // caller.
    if (reader.Failed()) {
        result.fault = reader.Fault();
        return result;
    }
    result.asset = std::move(asset);
    return result;
}

template <typename T, typename ParseFn>
const T* Load(Cache<T>& cache, int32_t id, const std::string& path, ParseFn parse) {
    auto it = cache.find(id);
    if (it != cache.end()) return it->second.get();
    // The null entry is made before loading, so both failure returns leave it behind and the next
    // request ends at the lookup above without another log line. References to unordered_map
    // elements survive rehashing, so slot stays valid.
    std::unique_ptr<T>& slot = cache[id];
    const std::string file = path + ".json";
    const std::optional<std::string> text =
        platform::Resources::Load(path, platform::ResourceKind::Behaviour);
    if (!text) {
        platform::Log::Error("behaviour asset missing: " + file);
        return nullptr;
    }
    auto parsed = parse(*text, file);
    if (!parsed.asset) {
        platform::Log::Error("behaviour asset not created: " + parsed.fault);
        return nullptr;
    }
    slot = std::move(parsed.asset);
    return slot.get();
}

}  // namespace

std::string BehaviourAssets::SkillPath(int32_t id) { return "Skill/" + std::to_string(id); }

std::string BehaviourAssets::BuffPath(int32_t id) { return "Buffs/" + std::to_string(id); }

BehaviourAssets::Parsed<SkillConfigLogic> BehaviourAssets::ParseSkill(std::string_view text,
                                                                      const std::string& file) {
    return Parse<SkillConfigLogic>(
        text, file, [](SkillConfigLogic& asset, BehaviourReader& reader) { asset.Fields(reader); });
}

BehaviourAssets::Parsed<BuffConfigData> BehaviourAssets::ParseBuff(std::string_view text,
                                                                   const std::string& file,
                                                                   const std::string& name) {
    return Parse<BuffConfigData>(text, file,
                                 [&name](BuffConfigData& asset, BehaviourReader& reader) {
                                     asset.Fields(reader);
                                     // Set after Fields, so the name passed in has the last word.
                                     asset.assetName = name;
                                 });
}

const SkillConfigLogic* BehaviourAssets::Skill(int32_t id) {
    return Load(TheStore().skills, id, SkillPath(id),
                [](std::string_view text, const std::string& file) {
                    return ParseSkill(text, file);
                });
}

const BuffConfigData* BehaviourAssets::Buff(int32_t id) {
    return Load(TheStore().buffs, id, BuffPath(id),
                [id](std::string_view text, const std::string& file) {
                    return ParseBuff(text, file, std::to_string(id));
                });
}

// Destroys the prototypes, so pointers obtained from Skill or Buff before this call must not be
// used again. The null entries go too, so a missing asset is looked up and logged anew.
void BehaviourAssets::ResetForTests() {
    TheStore().skills.clear();
    TheStore().buffs.clear();
}
