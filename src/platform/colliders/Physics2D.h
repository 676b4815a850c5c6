// The overlap pass of the 2D box colliders (BoxCollider2D.h): once per frame, after the tweens
// advanced and the UI was laid out (an AfterLateUpdate hook of the frame driver, added when the
// first collider is enabled), it compares the world bounds of every enabled collider on an
// active node with every other. Boxes overlap when their interiors meet: touching edges do not.
//
// A pair is current while the two overlap and at least one of them is a trigger. A pair that
// stopped being current sends exit, then a pair that became current sends enter, each to the
// trigger handlers (ITriggerHandler2D.h) on both nodes with the other collider: first those on
// the node of the collider enabled earlier. Pairs go in the order the colliders were enabled.
//
// Disabling a collider, or its node leaving the active hierarchy or being destroyed, forgets
// its pairs without any exit; once enabled again, the next pass reports enter for what it
// overlaps then. Handlers may enable, disable, move or destroy colliders: an event whose
// collider went away meanwhile is dropped.
//
// Main thread only. A steady frame does not allocate.
#pragma once

#include <cstddef>

namespace platform {

class BoxCollider2D;

class Physics2D {
public:
    // The pass, as the frame driver runs it; tests may call it directly.
    static void Simulate();
    // Whether the two are a current pair (as of the last pass).
    static bool AreTouching(const BoxCollider2D& a, const BoxCollider2D& b);
    static size_t ColliderCount();

    static void ResetForTests();

private:
    friend class BoxCollider2D;
    static void Add(BoxCollider2D* collider);
    static void Remove(BoxCollider2D* collider);
};

}  // namespace platform
