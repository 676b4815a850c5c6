// The scene component that holds a figure's stat set, for node templates ("StatsComponent").
//
// Fields: "definitions" (the definitions asset, "Stats/Figure"), "health" (the health stat,
// "Hp"), "startPaused" (whether regeneration starts paused, true). The set is made from them on
// first use (Set(), or Awake) and lives as long as the component; holders keep a WeakRef to it.
// Each frame's Update ticks the set's regeneration on the scaled frame time. When the
// definitions do not load, Set() is null (logged once).
#pragma once

#include <memory>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/stats/StatSet.h"

namespace platform {

class StatsComponent : public Behaviour {
public:
    StatSet* Set();

    const std::string& DefinitionsPath() const { return _definitions; }
    void SetDefinitionsPath(std::string path);

    void VisitFields(FieldVisitor& visitor) override;
    void OnFieldsChanged() override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string _definitions = "Stats/Figure";
    std::string _health = "Hp";
    bool _startPaused = true;
    std::unique_ptr<StatSet> _set;
    bool _tried = false;
};

}  // namespace platform
