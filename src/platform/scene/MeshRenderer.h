// What draws a world figure (a skeleton figure outside the UI): whether it draws, and where it
// goes among the world figures: world figures draw by sortingOrder, ties in hierarchy order.
// Only the sorting layer "Default" exists: sortingLayerName is carried, not used.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

namespace platform {

class MeshRenderer : public Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    int32_t SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int32_t order) { _sortingOrder = order; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }

    void VisitFields(FieldVisitor& visitor) override;

private:
    bool _enabled = true;
    int32_t _sortingOrder = 0;
    std::string _sortingLayerName = "Default";
};

}  // namespace platform
