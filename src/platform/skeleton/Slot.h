// A slot of a live skeleton: its colour and the attachment it shows now (null for none).
#pragma once

#include <memory>

#include "platform/base/Color.h"
#include "platform/skeleton/Attachment.h"
#include "platform/skeleton/SlotData.h"

namespace platform {

class Slot {
public:
    explicit Slot(const SlotData& data) : color(data.color), _data(&data) {}

    const SlotData& Data() const { return *_data; }

    Color color;
    std::shared_ptr<const Attachment> attachment;

private:
    const SlotData* _data;
};

}  // namespace platform
