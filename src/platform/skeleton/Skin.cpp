/*
 * Keeps attachments in one ordered map in which SetAttachment never stores null, so a null from
 * GetAttachment means there is no entry.
 */
#include "platform/skeleton/Skin.h"

namespace platform {

void Skin::SetAttachment(int32_t slotIndex, std::string_view name,
                         std::shared_ptr<const Attachment> attachment) {
    Key key(slotIndex, std::string(name));
    if (attachment == nullptr) {
        _entries.erase(key);
        return;
    }
    _entries[std::move(key)] = std::move(attachment);
}

std::shared_ptr<const Attachment> Skin::GetAttachment(int32_t slotIndex,
                                                      std::string_view name) const {
    auto it = _entries.find(Key(slotIndex, std::string(name)));
    return it == _entries.end() ? nullptr : it->second;
}

void Skin::CopySkin(const Skin& other) {
    if (&other == this) return;
    // Only the pointers are copied, so both skins then share the same attachment objects.
    for (const auto& [key, attachment] : other._entries) _entries[key] = attachment;
}

}  // namespace platform
