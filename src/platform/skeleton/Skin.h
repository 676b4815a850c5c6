// A skin: a named set of attachments keyed by (slot index, attachment name). A skeleton shows,
// for each slot, the attachment its skin holds under the slot's attachment name, else the one
// the skeleton data's default skin holds.
//
// Entries are kept in (slot index, name) order, so walks over a skin are the same every run.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/skeleton/Attachment.h"

namespace platform {

class Skin {
public:
    using Key = std::pair<int32_t, std::string>;
    using Entries = std::map<Key, std::shared_ptr<const Attachment>>;

    explicit Skin(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    // A null attachment removes the entry.
    void SetAttachment(int32_t slotIndex, std::string_view name,
                       std::shared_ptr<const Attachment> attachment);
    std::shared_ptr<const Attachment> GetAttachment(int32_t slotIndex, std::string_view name) const;
    // Copies every attachment of other into this skin, replacing entries under the same keys.
    void CopySkin(const Skin& other);
    void Clear() { _entries.clear(); }

    const Entries& GetEntries() const { return _entries; }
    size_t Count() const { return _entries.size(); }

private:
    std::string _name;
    Entries _entries;
};

}  // namespace platform
