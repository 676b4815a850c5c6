// Something a skeleton slot shows, kept in skins under (slot index, attachment name). Attachments
// are shared between skins and figures and never change once made: a different look is a new
// attachment.
#pragma once

#include <memory>
#include <string>

namespace platform {

class Attachment {
public:
    virtual ~Attachment() = default;

    const std::string& Name() const { return _name; }
    // An independent copy (the same kind, the same values).
    virtual std::shared_ptr<Attachment> Copy() const = 0;

protected:
    explicit Attachment(std::string name) : _name(std::move(name)) {}
    Attachment(const Attachment&) = default;

private:
    std::string _name;
};

}  // namespace platform
