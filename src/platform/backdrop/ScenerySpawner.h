// Spawns pieces of scenery from a pool as the world moves, and recycles those that leave the
// bounds.
//
// The pieces come from the ObjectPooler on the spawner's own node, by the template name `pool`,
// and are its children; a piece's template carries what moves it (a ScrollingObject). Each time
// the world has moved `interval` (world speed x scaled time, summed in LateUpdate) the spawner
// takes a free piece, puts it at spawnPosition (local to the spawner's node) with a uniform
// scale drawn from [minSize, maxSize] and a turn about z drawn from [minRotation, maxRotation]
// degrees (the game's random source), and activates it. At most one piece comes per frame;
// distance beyond that is dropped, so a long frame does not stack pieces on the spawn point.
// A piece it spawned whose local position (x, y) lies outside bounds (edges inside) is
// deactivated, which frees it in the pool for a later spawn; the spawner looks before its pieces
// move in the frame, so a piece stands beyond the bounds for the one frame in which it crossed
// them (bounds are meant to lie outside the view).
//
// Without a pooler, or with an interval that is not positive, it warns when enabled and spawns
// nothing. The world speed is that of the nearest WorldSpeedController above it.
#pragma once

#include <string>
#include <vector>

#include "platform/backdrop/WorldSpeedLink.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {

class GameObject;
class ObjectPooler;

class ScenerySpawner : public Behaviour {
public:
    const std::string& Pool() const { return _pool; }
    void SetPool(std::string name) { _pool = std::move(name); }
    float Interval() const { return _interval; }
    void SetInterval(float distance) { _interval = distance; }
    Vector3 SpawnPosition() const { return _spawnPosition; }
    void SetSpawnPosition(Vector3 p) { _spawnPosition = p; }
    Rect Bounds() const { return _bounds; }
    void SetBounds(Rect bounds) { _bounds = bounds; }
    void SetSizeRange(float minSize, float maxSize) {
        _minSize = minSize;
        _maxSize = maxSize;
    }
    void SetRotationRange(float minDegrees, float maxDegrees) {
        _minRotation = minDegrees;
        _maxRotation = maxDegrees;
    }

    // The pieces it spawned that are still out.
    const std::vector<WeakRef<GameObject>>& Active() const { return _active; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Recycle();
    void Spawn();
    bool InBounds(const GameObject& piece) const;

    std::string _pool;
    float _interval = 100.0f;
    Vector3 _spawnPosition{0.0f, 0.0f, 0.0f};
    Rect _bounds{-1000.0f, -1000.0f, 2000.0f, 2000.0f};
    float _minSize = 1.0f;
    float _maxSize = 1.0f;
    float _minRotation = 0.0f;
    float _maxRotation = 0.0f;

    WorldSpeedLink _world;
    WeakRef<ObjectPooler> _pooler;
    float _travelled = 0.0f;  // world distance since the last spawn
    std::vector<WeakRef<GameObject>> _active;
};

}  // namespace platform
