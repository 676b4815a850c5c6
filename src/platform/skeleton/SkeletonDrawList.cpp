/*
 * Turns posed skeletons into textured quads for UI and world figures. Both entry points run
 * ForEachQuad, which fills one quad per drawable slot in skeleton space, and move its corners into
 * their own space in a callback before copying it to out. AppendGraphic adds to what out holds,
 * while BuildWorld clears it first, gathers the visible figures from the scene tree and sorts
 * them. Reaching a skeleton through GetSkeleton also applies a pose that is due.
 */
#include "platform/skeleton/SkeletonDrawList.h"

#include <utility>

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace platform {
namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Calls emit(item, skeleton-space corners) for each slot that draws, in draw order.
template <typename Emit>
void ForEachQuad(const Skeleton& skeleton, Color figureColor, const Object* figure, Emit emit) {
    const std::vector<Slot>& slots = skeleton.Slots();
    const std::vector<Bone>& bones = skeleton.Bones();
    // Figure and skeleton colour are the same for every slot, so they are multiplied once; alphas
    // of 0.5 and 0.5 give 0.25 here.
    Color base = Multiply(figureColor, skeleton.color);
    for (int32_t index : skeleton.DrawOrder()) {
        const Slot& slot = slots[static_cast<size_t>(index)];
        const auto* region = dynamic_cast<const RegionAttachment*>(slot.attachment.get());
        // An empty slot makes the cast null too, so it is skipped like another attachment type or
        // a region without a texture.
        if (region == nullptr || region->region == nullptr || !region->region->GetTexture()) {
            continue;
        }
        const Bone& bone = bones[static_cast<size_t>(slot.Data().boneIndex)];
        SkeletonDrawItem item;
        item.figure = figure;
        item.texture = region->region->GetTexture();
        item.region = region->region->GetRect();
        item.color = Multiply(Multiply(base, slot.color), region->color);
        item.premultipliedAlpha = region->premultipliedAlpha;
        item.slotIndex = index;
        std::array<Vector2, 4> local = region->LocalCorners();
        for (size_t i = 0; i < 4; ++i) item.corners[i] = bone.LocalToWorld(local[i]);
        emit(item);
    }
}

struct WorldFigure {
    const SkeletonAnimation* figure;
    int32_t sortingOrder;
};

// Walks depth first, parents before children, which gives the hierarchy order that ties later
// keep. An inactive node ends its whole branch. The validity test matters because BuildWorld
// dereferences the skeleton without checking.
void FindWorldFigures(const GameObject& node, std::vector<WorldFigure>& out) {
    if (!node.ActiveInHierarchy()) return;
    if (const auto* figure = node.GetComponent<SkeletonAnimation>()) {
        const auto* renderer = node.GetComponent<MeshRenderer>();
        if (figure->Enabled() && figure->IsValid() &&
            (renderer == nullptr || renderer->Enabled())) {
            out.push_back({figure, renderer == nullptr ? 0 : renderer->SortingOrder()});
        }
    }
    for (const auto& child : node.Children()) FindWorldFigures(*child, out);
}

// The list survives between calls to keep its capacity; its figure pointers are meant only for the
// BuildWorld call that filled them.
std::vector<WorldFigure>& Scratch() {
    static std::vector<WorldFigure> figures;
    return figures;
}

}  // namespace

void SkeletonDrawList::AppendGraphic(const UIDrawItem& item, std::vector<SkeletonDrawItem>& out) {
    const auto* graphic = dynamic_cast<const SkeletonGraphic*>(item.graphic);
    if (graphic == nullptr || graphic->GetSkeleton() == nullptr) return;
    ForEachQuad(*graphic->GetSkeleton(), graphic->DrawColor(), graphic, [&](SkeletonDrawItem& q) {
        q.material = graphic->GetMaterial().get();
        q.sortingOrder = item.sortingOrder;
        for (Vector2& corner : q.corners) {
            // Scale comes before rotation, then the offset: with no rotation, scale 2 and position
            // (100, 50), corner (10, 5) lands at (120, 60).
            Vector3 world = item.worldPosition +
                            item.worldRotation *
                                Vector3::Scale(item.worldScale, Vector3(corner.x, corner.y, 0.0f));
            corner = item.camera ? item.camera->WorldToScreenPoint(world).XY() : world.XY();
        }
        out.push_back(q);
    });
}

void SkeletonDrawList::BuildWorld(std::vector<SkeletonDrawItem>& out) {
    out.clear();
    std::vector<WorldFigure>& figures = Scratch();
    figures.clear();
    for (const auto& root : Scene::Roots()) FindWorldFigures(*root, figures);
    // Few figures: an insertion sort keeps ties in hierarchy order without a buffer.
    for (size_t i = 1; i < figures.size(); ++i) {
        // The strict comparison never swaps equals: orders A2, B0, C2, D1 end as B0, D1, A2, C2.
        for (size_t j = i; j > 0 && figures[j - 1].sortingOrder > figures[j].sortingOrder; --j) {
            std::swap(figures[j - 1], figures[j]);
        }
    }
    for (const WorldFigure& f : figures) {
        const Transform& t = f.figure->GetTransform();
        ForEachQuad(*f.figure->GetSkeleton(), Color::White(), f.figure, [&](SkeletonDrawItem& q) {
            q.sortingOrder = f.sortingOrder;
            for (Vector2& corner : q.corners) {
                corner = t.TransformPoint(Vector3(corner.x, corner.y, 0.0f)).XY();
            }
            out.push_back(q);
        });
    }
}

}  // namespace platform
