/*
 * Finds overlapping collider pairs by brute force, compares them with the pairs of the previous
 * pass, and turns the differences into exit and enter events. Simulate finishes the new pair list
 * before it calls a handler, so that Add, Remove and AreTouching work on consistent state when
 * handlers call back. Colliders register through Add and Remove, and the first Add hooks the pass
 * into the frame.
 */
#include "platform/colliders/Physics2D.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/base/Log.h"
#include "platform/colliders/BoxCollider2D.h"
#include "platform/colliders/ITriggerHandler2D.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

// Equality respects the order: {a, b} differs from {b, a}. The lookups work because a pass builds
// its pairs in list order.
struct Pair {
    BoxCollider2D* a;  // enabled before b
    BoxCollider2D* b;
    bool operator==(const Pair&) const = default;
};

// Weak references, because a handler of an earlier event may destroy a collider named in a later
// one.
struct Event {
    WeakRef<BoxCollider2D> a;
    WeakRef<BoxCollider2D> b;
    bool enter;
};

// The scratch lists live here and not in Simulate so that their capacity is reused from pass to
// pass.
struct PhysicsState {
    // Raw pointers are safe: a collider leaves these lists in OnDisable, which runs before it
    // is destroyed.
    std::vector<BoxCollider2D*> colliders;  // in the order they were enabled
    // The pairs found by the last pass, less those Remove has dropped since.
    std::vector<Pair> pairs;
    std::vector<Pair> current;              // scratch
    std::vector<BoxCollider2D*> live;       // scratch: the colliders taking part this pass
    std::vector<Rect> bounds;               // scratch: their world bounds
    std::vector<Event> events;              // scratch
    // Id of the frame hook; 0 means none is installed.
    int hook = 0;
};

PhysicsState& State() {
    static PhysicsState state;
    return state;
}

bool Overlap(const Rect& p, const Rect& q) {
    // Strict comparisons on both axes: spans 0..10 and 10..20 fail at 10 < 10, while 0..10 and
    // 9..20 pass.
    return p.x < q.XMax() && q.x < p.XMax() && p.y < q.YMax() && q.y < p.YMax();
}

bool Participates(const BoxCollider2D* c) {
    return c != nullptr && c->IsActiveAndEnabled() && !c->GetGameObject().IsDestroying();
}

void Tell(BoxCollider2D& self, BoxCollider2D& other, bool enter) {
    // Handlers may add or destroy components: each is checked before its call.
    std::vector<ITriggerHandler2D*> handlers;
    self.GetGameObject().GetComponents(handlers);
    std::vector<WeakRef<Component>> alive;
    alive.reserve(handlers.size());
    // The handler interface is not a Component, so a cross-cast is needed to get something a weak
    // reference can follow. The entries of alive and handlers share their index.
    for (ITriggerHandler2D* h : handlers) alive.emplace_back(dynamic_cast<Component*>(h));
    WeakRef<BoxCollider2D> otherRef(&other);
    for (size_t i = 0; i < handlers.size(); ++i) {
        Component* c = alive[i].Get();
        if (c == nullptr || !c->IsActiveAndEnabled() || otherRef.Get() == nullptr) continue;
        // A throwing handler is logged and the loop goes on, so the remaining handlers still get
        // the event.
        try {
            if (enter) {
                handlers[i]->OnTriggerEnter2D(other);
            } else {
                handlers[i]->OnTriggerExit2D(other);
            }
        } catch (const std::exception& e) {
            Log::Exception("trigger handler", e);
        } catch (...) {
            Log::UnknownException("trigger handler");
        }
    }
}

bool Tracked(const Pair& p) {
    const auto& pairs = State().pairs;
    return std::find(pairs.begin(), pairs.end(), p) != pairs.end();
}

}  // namespace

void Physics2D::Simulate() {
    PhysicsState& s = State();
    s.current.clear();
    s.live.clear();
    bool anyTrigger = false;
    for (BoxCollider2D* c : s.colliders) {
        if (!Participates(c)) continue;
        s.live.push_back(c);
        anyTrigger = anyTrigger || c->IsTrigger();
    }
    // Without a trigger there is no pair, and no bounds are needed.
    if (anyTrigger) {
        s.bounds.clear();
        for (BoxCollider2D* c : s.live) s.bounds.push_back(c->WorldBounds());
        const size_t n = s.live.size();
        for (size_t i = 0; i < n; ++i) {
            BoxCollider2D* a = s.live[i];
            // Starting at i + 1 visits each unordered pair once, with the earlier enabled collider
            // as a: three colliders give (0,1), (0,2), (1,2).
            for (size_t j = i + 1; j < n; ++j) {
                BoxCollider2D* b = s.live[j];
                if (!(a->IsTrigger() || b->IsTrigger())) continue;
                if (Overlap(s.bounds[i], s.bounds[j])) s.current.push_back({a, b});
            }
        }
    }
    s.events.clear();
    // Old pairs missing from the new list are exits. If no live collider is a trigger, the new
    // list is empty and every old pair exits.
    for (const Pair& p : s.pairs) {
        if (std::find(s.current.begin(), s.current.end(), p) == s.current.end()) {
            s.events.push_back({p.a, p.b, false});
        }
    }
    for (const Pair& p : s.current) {
        if (std::find(s.pairs.begin(), s.pairs.end(), p) == s.pairs.end()) {
            s.events.push_back({p.a, p.b, true});
        }
    }
    // Must come before the handlers run: Tracked and AreTouching then see the new pairs, and
    // Remove can drop a pair whose enter is still waiting. The old pairs become scratch, cleared
    // by the next pass.
    s.pairs.swap(s.current);
    if (s.events.empty()) return;

    // Handlers may change the colliders: the events are taken out before any runs.
    std::vector<Event> events;
    events.swap(s.events);
    for (const Event& e : events) {
        BoxCollider2D* a = e.a.Get();
        BoxCollider2D* b = e.b.Get();
        if (a == nullptr || b == nullptr) continue;
        // An enter whose pair was forgotten meanwhile (a collider was disabled) is stale.
        if (e.enter && !Tracked({a, b})) continue;
        Tell(*a, *b, e.enter);
        // The first Tell may have destroyed or disabled either collider, so everything is checked
        // again. The weak references go first; a and b are used only once both are known to be
        // alive. An exit needs no tracked pair, since its pair has already left the list.
        if (e.b.Get() != nullptr && e.a.Get() != nullptr && (!e.enter || Tracked({a, b}))) {
            Tell(*b, *a, e.enter);
        }
    }
    events.clear();
    if (s.events.empty()) s.events.swap(events);  // keep the capacity for the next frame
}

bool Physics2D::AreTouching(const BoxCollider2D& a, const BoxCollider2D& b) {
    // The lists hold non-const pointers; these are only compared, never written through.
    auto* pa = const_cast<BoxCollider2D*>(&a);
    auto* pb = const_cast<BoxCollider2D*>(&b);
    // The caller need not know which collider was enabled first, so both orders are tried.
    return Tracked({pa, pb}) || Tracked({pb, pa});
}

size_t Physics2D::ColliderCount() { return State().colliders.size(); }

void Physics2D::Add(BoxCollider2D* collider) {
    PhysicsState& s = State();
    // Adding a listed collider again changes nothing; one that was removed rejoins at the end and
    // so counts as the latest enabled.
    if (std::find(s.colliders.begin(), s.colliders.end(), collider) == s.colliders.end()) {
        s.colliders.push_back(collider);
    }
    // One hook serves all colliders, and Remove leaves it in place even when the list becomes
    // empty.
    if (s.hook == 0) s.hook = FrameDriver::AddHook(FramePhase::AfterLateUpdate, [] { Simulate(); });
}

void Physics2D::Remove(BoxCollider2D* collider) {
    PhysicsState& s = State();
    std::erase(s.colliders, collider);
    // Dropping the pairs at once keeps the next pass from seeing them as ended, and makes waiting
    // enter events stale.
    std::erase_if(s.pairs, [collider](const Pair& p) { return p.a == collider || p.b == collider; });
}

void Physics2D::ResetForTests() {
    PhysicsState& s = State();
    // Has to precede the reset, which wipes the hook id needed to remove it.
    if (s.hook != 0) FrameDriver::RemoveHook(s.hook);
    s = PhysicsState{};
}

}  // namespace platform
