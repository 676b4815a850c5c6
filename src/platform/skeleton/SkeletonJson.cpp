/*
 * Turns a parsed JSON document into SkeletonData, checking it on the way. The Reader takes the
 * sections in a fixed order because later ones look up names from earlier ones: slots need bones,
 * skins need slots, and animations need bones, slots and events. Small helpers fetch members, fill
 * in defaults and throw a Fault that names the place. The first Fault or JSON library exception
 * ends the read, is logged and gives null, so a half-built skeleton is never returned.
 */
#include "platform/skeleton/SkeletonJson.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/JsonValues.h"
#include "platform/base/Log.h"
#include "platform/skeleton/RegionAttachment.h"

namespace platform {
namespace {

using nlohmann::json;

// Stops the read at the first fault; caught in Read, never leaves this file.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing key, an explicit null and an obj that is not an object all give the same null value,
// so the helpers below treat them alike. The null is static because a reference to it is returned.
// An entry such as 5 in "bones" is therefore reported as a bone with no name.
const json& Member(const json& obj, const char* key) {
    static const json kNull;
    if (!obj.is_object()) return kNull;
    auto it = obj.find(key);
    return it == obj.end() ? kNull : *it;
}

// Only an absent or null member gives the fallback; a text such as "3" is a fault and is not
// converted.
float Number(const json& obj, const char* key, float fallback, const std::string& where) {
    const json& v = Member(obj, key);
    if (v.is_null()) return fallback;
    if (!v.is_number()) throw Fault(where + ": \"" + key + "\" is not a number");
    return v.get<float>();
}

// With required false, an absent member and "" both come back as an empty text, so callers cannot
// tell them apart. With required true, only an absent or null member counts as missing.
std::string Text(const json& obj, const char* key, const std::string& where, bool required) {
    const json& v = Member(obj, key);
    if (v.is_null()) {
        if (required) throw Fault(where + ": \"" + key + "\" is missing");
        return {};
    }
    if (!v.is_string()) throw Fault(where + ": \"" + key + "\" is not a text");
    return v.get<std::string>();
}

Color ColorOf(const json& obj, const char* key, Color fallback, const std::string& where) {
    const json& v = Member(obj, key);
    if (v.is_null()) return fallback;
    auto c = JsonValues::ToColor(v);
    if (!c) throw Fault(where + ": \"" + key + "\" is not a colour");
    return *c;
}

// What comes back is either null or a list, so callers need a single test to tell an absent
// section from a present one. ObjectOf keeps the same rule for objects.
const json& ArrayOf(const json& obj, const char* key, const std::string& where) {
    const json& v = Member(obj, key);
    if (!v.is_null() && !v.is_array()) throw Fault(where + ": \"" + key + "\" is not a list");
    return v;
}

const json& ObjectOf(const json& obj, const char* key, const std::string& where) {
    const json& v = Member(obj, key);
    if (!v.is_null() && !v.is_object()) throw Fault(where + ": \"" + key + "\" is not an object");
    return v;
}

// An absent curve means linear, but an unknown name stops the read, so a misspelt curve does not
// quietly play as linear.
Animation::Curve CurveOf(const json& key, const std::string& where) {
    std::string curve = Text(key, "curve", where, false);
    if (curve.empty() || curve == "linear") return Animation::Curve::Linear;
    if (curve == "stepped") return Animation::Curve::Stepped;
    throw Fault(where + ": unknown curve \"" + curve + "\"");
}

// Keys may stand in any order in the file. The stable sort keeps file order among equal times: a
// at 0.5, b at 0, c at 0.5 become b, a, c.
template <typename Key>
void SortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Builds one SkeletonData and serves for one Read, as each section appends to _data. The atlas
// list is held by reference and must outlive the Reader.
class Reader {
public:
    Reader(std::string name, const std::vector<std::shared_ptr<const SpriteAtlas>>& atlases)
        : _atlases(atlases) {
        _data = std::make_shared<SkeletonData>();
        _data->name = std::move(name);
    }

    std::shared_ptr<SkeletonData> Read(const json& doc) {
        if (!doc.is_object()) throw Fault("not an object");
        ReadBones(ArrayOf(doc, "bones", "bones"));
        ReadSlots(ArrayOf(doc, "slots", "slots"));
        ReadSkins(ArrayOf(doc, "skins", "skins"));
        ReadEvents(ArrayOf(doc, "events", "events"));
        const json& animations = ObjectOf(doc, "animations", "animations");
        if (animations.is_object()) {
            // nlohmann::json keeps object members sorted by key, so animations are stored in name
            // order, not file order.
            for (const auto& [name, body] : animations.items()) ReadAnimation(name, body);
        }
        return _data;
    }

private:
    // Each bone's index is its place in the list. The parent is looked up before the bone itself
    // is added, so it has to stand earlier in the file; this rules out cycles and a bone that is
    // its own parent. With root, arm (parent root) and hand (parent arm), arm gets parent 0 and
    // hand parent 1.
    void ReadBones(const json& list) {
        if (!list.is_array() || list.empty()) throw Fault("a skeleton needs at least one bone");
        for (const json& b : list) {
            BoneData bone;
            bone.index = static_cast<int32_t>(_data->bones.size());
            bone.name = Text(b, "name", "a bone", true);
            std::string where = "bone '" + bone.name + "'";
            if (_data->FindBoneIndex(bone.name) >= 0) throw Fault(where + " appears twice");
            std::string parent = Text(b, "parent", where, false);
            if (!parent.empty()) {
                bone.parent = _data->FindBoneIndex(parent);
                if (bone.parent < 0) {
                    throw Fault(where + ": its parent '" + parent + "' comes later or is missing");
                }
            } else if (!_data->bones.empty()) {
                // Together with the lookup above this leaves exactly one root: the first bone
                // cannot name a parent, as the list is still empty, and later bones must.
                throw Fault(where + ": only the first bone may have no parent");
            }
            bone.x = Number(b, "x", 0.0f, where);
            bone.y = Number(b, "y", 0.0f, where);
            bone.rotation = Number(b, "rotation", 0.0f, where);
            bone.scaleX = Number(b, "scaleX", 1.0f, where);
            bone.scaleY = Number(b, "scaleY", 1.0f, where);
            _data->bones.push_back(std::move(bone));
        }
    }

    void ReadSlots(const json& list) {
        // Slots are optional, whereas ReadBones refuses a missing list.
        if (list.is_null()) return;
        for (const json& s : list) {
            SlotData slot;
            slot.index = static_cast<int32_t>(_data->slots.size());
            slot.name = Text(s, "name", "a slot", true);
            std::string where = "slot '" + slot.name + "'";
            if (_data->FindSlotIndex(slot.name) >= 0) throw Fault(where + " appears twice");
            std::string bone = Text(s, "bone", where, true);
            slot.boneIndex = _data->FindBoneIndex(bone);
            if (slot.boneIndex < 0) throw Fault(where + ": no bone '" + bone + "'");
            slot.color = ColorOf(s, "color", Color::White(), where);
            // The name is not checked against the skins, which are read later.
            slot.attachmentName = Text(s, "attachment", where, false);
            _data->slots.push_back(std::move(slot));
        }
    }

    // Atlases are searched in the order given, so when two hold a region of the same name the
    // earlier one wins.
    std::shared_ptr<const Sprite> FindRegion(const std::string& name) const {
        for (const auto& atlas : _atlases) {
            if (auto sprite = atlas->GetSprite(name)) return sprite;
        }
        return nullptr;
    }

    // Attachments are nested by slot name, then by attachment name: {"head": {"face": {}}} puts
    // face under the index of slot head. A skin without attachments is kept, empty.
    void ReadSkins(const json& list) {
        if (list.is_null()) return;
        for (const json& s : list) {
            std::string name = Text(s, "name", "a skin", true);
            std::string where = "skin '" + name + "'";
            if (_data->FindSkin(name) != nullptr) throw Fault(where + " appears twice");
            auto skin = std::make_shared<Skin>(name);
            const json& slots = ObjectOf(s, "attachments", where);
            if (slots.is_object()) {
                for (const auto& [slotName, attachments] : slots.items()) {
                    int32_t slotIndex = _data->FindSlotIndex(slotName);
                    if (slotIndex < 0) throw Fault(where + ": no slot '" + slotName + "'");
                    if (!attachments.is_object()) {
                        throw Fault(where + ": slot '" + slotName + "' is not an object");
                    }
                    for (const auto& [attachmentName, body] : attachments.items()) {
                        skin->SetAttachment(slotIndex, attachmentName,
                                            ReadRegion(attachmentName, body, where));
                    }
                }
            }
            // The default skin stands in the list as well as in defaultSkin. This copy has to be
            // taken before the move below empties skin.
            if (name == SkeletonData::kDefaultSkinName) _data->defaultSkin = skin;
            _data->skins.push_back(std::move(skin));
        }
    }

    std::shared_ptr<RegionAttachment> ReadRegion(const std::string& name, const json& body,
                                                 const std::string& skinWhere) {
        std::string where = skinWhere + ", attachment '" + name + "'";
        if (!body.is_object()) throw Fault(where + " is not an object");
        std::string type = Text(body, "type", where, false);
        if (!type.empty() && type != "region") {
            throw Fault(where + ": unknown type \"" + type + "\"");
        }
        auto a = std::make_shared<RegionAttachment>(name);
        a->path = Text(body, "region", where, false);
        // The attachment's name doubles as the region name when none is given; naming one lets
        // several attachments share a picture. For example, blink with "region": "eyes" looks up
        // eyes, while blink alone looks up blink.
        if (a->path.empty()) a->path = name;
        a->region = FindRegion(a->path);
        if (a->region == nullptr) {
            throw Fault(where + ": no region '" + a->path + "' in the atlases");
        }
        a->x = Number(body, "x", 0.0f, where);
        a->y = Number(body, "y", 0.0f, where);
        a->rotation = Number(body, "rotation", 0.0f, where);
        a->scaleX = Number(body, "scaleX", 1.0f, where);
        a->scaleY = Number(body, "scaleY", 1.0f, where);
        // The size falls back to the region's own, which is why a missing region has to be refused
        // before this point.
        a->width = Number(body, "width", a->region->Size().x, where);
        a->height = Number(body, "height", a->region->Size().y, where);
        a->color = ColorOf(body, "color", Color::White(), where);
        return a;
    }

    void ReadEvents(const json& list) {
        if (list.is_null()) return;
        for (const json& e : list) {
            // The type test comes first, since get would throw the library's own exception on a
            // value that is not a text.
            if (!e.is_string() || e.get<std::string>().empty()) {
                throw Fault("an event name is not a text");
            }
            if (_data->FindEventIndex(e.get<std::string>()) >= 0) {
                throw Fault("event '" + e.get<std::string>() + "' appears twice");
            }
            _data->events.push_back({e.get<std::string>()});
        }
    }

    // Names of bones, slots and events are resolved to indices here, so an unknown one fails at
    // load and not in play; attachment names stay as text. lastKey is shared by all the timelines
    // and ends up as the latest key time of the whole animation.
    void ReadAnimation(const std::string& name, const json& body) {
        std::string where = "animation '" + name + "'";
        if (!body.is_object()) throw Fault(where + " is not an object");
        Animation anim;
        anim.name = name;
        float lastKey = 0.0f;
        // A key without a time sits at 0. Tracking the maximum here works whatever order the keys
        // have in the file, as they are sorted only afterwards.
        auto keyTime = [&](const json& key, const std::string& at) {
            if (!key.is_object()) throw Fault(at + ": a key is not an object");
            float t = Number(key, "time", 0.0f, at);
            if (t < 0.0f) throw Fault(at + ": a key's time is negative");
            lastKey = std::max(lastKey, t);
            return t;
        };
        const json& bones = ObjectOf(body, "bones", where);
        if (bones.is_object()) {
            for (const auto& [boneName, timelines] : bones.items()) {
                std::string at = where + ", bone '" + boneName + "'";
                int32_t boneIndex = _data->FindBoneIndex(boneName);
                if (boneIndex < 0) throw Fault(at + " does not exist");
                if (!timelines.is_object()) throw Fault(at + " is not an object");
                for (const auto& [kind, keys] : timelines.items()) {
                    Animation::BoneTimeline tl;
                    tl.boneIndex = boneIndex;
                    // A left-out axis takes its property's default: {"x": 2} becomes (2, 1) for
                    // scale but (2, 0) for translate.
                    float defaultValue = 0.0f;
                    if (kind == "rotate") {
                        tl.property = Animation::BoneProperty::Rotate;
                    } else if (kind == "translate") {
                        tl.property = Animation::BoneProperty::Translate;
                    } else if (kind == "scale") {
                        tl.property = Animation::BoneProperty::Scale;
                        defaultValue = 1.0f;
                    } else {
                        throw Fault(at + ": unknown timeline \"" + kind + "\"");
                    }
                    if (!keys.is_array()) throw Fault(at + ": \"" + kind + "\" is not a list");
                    for (const json& k : keys) {
                        Animation::BoneKey key;
                        key.time = keyTime(k, at);
                        if (tl.property == Animation::BoneProperty::Rotate) {
                            key.x = Number(k, "angle", 0.0f, at);
                        } else {
                            key.x = Number(k, "x", defaultValue, at);
                            key.y = Number(k, "y", defaultValue, at);
                        }
                        key.curve = CurveOf(k, at);
                        tl.keys.push_back(key);
                    }
                    SortKeys(tl.keys);
                    anim.bones.push_back(std::move(tl));
                }
            }
        }
        const json& slots = ObjectOf(body, "slots", where);
        if (slots.is_object()) {
            for (const auto& [slotName, timelines] : slots.items()) {
                std::string at = where + ", slot '" + slotName + "'";
                int32_t slotIndex = _data->FindSlotIndex(slotName);
                if (slotIndex < 0) throw Fault(at + " does not exist");
                if (!timelines.is_object()) throw Fault(at + " is not an object");
                for (const auto& [kind, keys] : timelines.items()) {
                    if (!keys.is_array()) throw Fault(at + ": \"" + kind + "\" is not a list");
                    if (kind == "color") {
                        Animation::ColorTimeline tl;
                        tl.slotIndex = slotIndex;
                        for (const json& k : keys) {
                            Animation::ColorKey key;
                            key.time = keyTime(k, at);
                            key.color = ColorOf(k, "color", Color::White(), at);
                            key.curve = CurveOf(k, at);
                            tl.keys.push_back(key);
                        }
                        SortKeys(tl.keys);
                        anim.colors.push_back(std::move(tl));
                    } else if (kind == "attachment") {
                        Animation::AttachmentTimeline tl;
                        tl.slotIndex = slotIndex;
                        // Attachment keys read no curve, and a key without a name is kept with an
                        // empty one.
                        for (const json& k : keys) {
                            Animation::AttachmentKey key;
                            key.time = keyTime(k, at);
                            key.name = Text(k, "name", at, false);
                            tl.keys.push_back(std::move(key));
                        }
                        SortKeys(tl.keys);
                        anim.attachments.push_back(std::move(tl));
                    } else {
                        throw Fault(at + ": unknown timeline \"" + kind + "\"");
                    }
                }
            }
        }
        const json& events = ArrayOf(body, "events", where);
        if (events.is_array()) {
            for (const json& e : events) {
                Animation::EventKey key;
                key.time = keyTime(e, where);
                std::string eventName = Text(e, "name", where, true);
                key.eventIndex = _data->FindEventIndex(eventName);
                if (key.eventIndex < 0) throw Fault(where + ": no event '" + eventName + "'");
                anim.events.push_back(key);
            }
            SortKeys(anim.events);
        }
        // This has to follow all the timelines and events. Keys at 0 and 0.5 and an event at 0.8
        // give 0.8; a given duration of 2 wins over that, and an animation with neither keys nor
        // duration lasts 0.
        anim.duration = Number(body, "duration", lastKey, where);
        if (anim.duration < 0.0f) throw Fault(where + ": the duration is negative");
        _data->animations.push_back(std::move(anim));
    }

    const std::vector<std::shared_ptr<const SpriteAtlas>>& _atlases;
    std::shared_ptr<SkeletonData> _data;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonJson::Read(
    const nlohmann::json& doc, std::string name,
    const std::vector<std::shared_ptr<const SpriteAtlas>>& atlases) {
    // Built before name is moved into the Reader, as the handlers below still need it.
    std::string where = "skeleton '" + name + "'";
    try {
        // The Reader is gone once this statement ends, but the returned shared pointer keeps the
        // data alive.
        return Reader(std::move(name), atlases).Read(doc);
    } catch (const Fault& f) {
        Log::Warning(where + ": " + f.what());
    } catch (const nlohmann::json::exception& e) {
        Log::Warning(where + ": " + e.what());
    }
    return nullptr;
}

}  // namespace platform
