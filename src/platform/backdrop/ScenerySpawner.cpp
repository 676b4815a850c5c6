/*
 * Turns world movement into pooled pieces: LateUpdate first frees the pieces that are out of
 * bounds, then adds up the distance and spawns once it reaches the interval. _active links the two
 * halves, as Spawn adds to it and Recycle both tests and trims it. The distance and the list are
 * kept when the spawner is enabled again; the controller and the pooler are looked up anew.
 */
#include "platform/backdrop/ScenerySpawner.h"

#include <algorithm>
#include <cmath>

#include "platform/backdrop/WorldSpeedController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectPooler.h"
#include "platform/scene/Time.h"

namespace platform {

void ScenerySpawner::OnEnable() {
    GameObject& self = GetGameObject();
    _world.Reset();
    _pooler = WeakRef<ObjectPooler>(self.GetComponent<ObjectPooler>());
    if (!_pooler) {
        Log::Warning("scenery spawner \"" + self.Name() +
                     "\" has no object pooler on its node and spawns nothing");
    }
    // Written as a negation so that a NaN interval is refused too; LateUpdate uses the same test,
    // which also keeps fmod from dividing by 0.
    if (!(_interval > 0.0f)) {
        Log::Warning("scenery spawner \"" + self.Name() + "\" has an interval of " +
                     std::to_string(_interval) + " and spawns nothing");
    }
}

void ScenerySpawner::LateUpdate() {
    // Comes before the checks below, so pieces already out are still recycled when there is no
    // controller or pooler.
    Recycle();
    WorldSpeedController* world = _world.Get(GetGameObject(), "scenery spawner");
    if (world == nullptr || !_pooler || !(_interval > 0.0f))
        return;
    // The absolute value lets a world running backwards spawn as well.
    _travelled += std::abs(world->Speed() * Time::DeltaTime());
    if (_travelled < _interval)
        return;
    // Only the remainder is carried over: with an interval of 100, a distance of 250 gives one
    // piece and leaves 50. It is taken before Spawn, so when the pool has no free piece the next
    // try waits for the rest of an interval.
    _travelled = std::fmod(_travelled, _interval);
    Spawn();
}

void ScenerySpawner::Recycle() {
    // The predicate also acts: it deactivates a piece that is out of bounds before dropping it
    // from the list.
    std::erase_if(_active, [this](const WeakRef<GameObject>& ref) {
        GameObject* piece = ref.Get();
        if (piece == nullptr || piece->IsDestroying())
            return true;
        // Someone else put it away: it is free already.
        if (!piece->ActiveSelf())
            return true;
        if (InBounds(*piece))
            return false;
        piece->SetActive(false);
        return true;
    });
}

bool ScenerySpawner::InBounds(const GameObject& piece) const {
    const Vector3 p = piece.GetTransform().LocalPosition();
    return p.x >= _bounds.x && p.x <= _bounds.XMax() && p.y >= _bounds.y && p.y <= _bounds.YMax();
}

void ScenerySpawner::Spawn() {
    GameObject* piece = _pooler->Get(_pool);
    if (piece == nullptr)
        return;
    const float size = Random::Range(_minSize, _maxSize);
    const float turn = Random::Range(_minRotation, _maxRotation);
    Transform& t = piece->GetTransform();
    t.SetLocalPosition(_spawnPosition);
    t.SetLocalScale({size, size, 1.0f});
    t.SetLocalEulerAngles({0.0f, 0.0f, turn});
    // Activated last, so whatever runs on activation finds the piece already placed, scaled and
    // turned.
    piece->SetActive(true);
    // A piece put away by someone else during this frame can come straight back.
    if (std::find(_active.begin(), _active.end(), WeakRef<GameObject>(piece)) == _active.end())
        _active.emplace_back(piece);
}

void ScenerySpawner::VisitFields(FieldVisitor& v) {
    v.Field("pool", _pool);
    v.Field("interval", _interval);
    v.Field("spawnPosition", _spawnPosition);
    v.Field("bounds", _bounds);
    v.Field("minSize", _minSize);
    v.Field("maxSize", _maxSize);
    v.Field("minRotation", _minRotation);
    v.Field("maxRotation", _maxRotation);
}

}  // namespace platform
