#include "platform/stats/StatsComponent.h"

#include <utility>

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Time.h"

namespace platform {

StatSet* StatsComponent::Set() {
    if (_set == nullptr && !_tried) {
        _tried = true;
        _set = StatSet::FromAsset(_definitions, _health);
        if (_set != nullptr)
            _set->SetPaused(_startPaused);
    }
    return _set.get();
}

void StatsComponent::SetDefinitionsPath(std::string path) {
    if (path == _definitions)
        return;
    _definitions = std::move(path);
    OnFieldsChanged();
}

void StatsComponent::VisitFields(FieldVisitor& visitor) {
    visitor.Field("definitions", _definitions);
    visitor.Field("health", _health);
    visitor.Field("startPaused", _startPaused);
}

void StatsComponent::OnFieldsChanged() {
    // A template or clone sets the fields before anyone reads the set; a set already handed out
    // keeps its holders' references, so only one not yet made follows the new fields.
    if (_set == nullptr)
        _tried = false;
}

void StatsComponent::Awake() {
    Set();
}

void StatsComponent::Update() {
    if (_set != nullptr)
        _set->Tick(Time::DeltaTime());
}

}  // namespace platform
