/*
 * Turns the live scene into a flat list of shown nodes, and that list into JSON text. List starts
 * Visit at each root canvas with an empty path, and Visit hands the path built so far down to the
 * children. ToJson works on the list alone and does not touch the scene.
 */
#include "app/autoplay/ShownNodes.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"

namespace {

// Collects names upwards, then joins them backwards: Ok under Panel under Canvas gives
// Canvas/Panel/Ok.
std::string PathOf(const platform::GameObject& node) {
    std::vector<const std::string*> names;
    for (const platform::GameObject* n = &node; n != nullptr; n = n->Parent())
        names.push_back(&n->Name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty())
            path += '/';
        path += **it;
    }
    return path;
}

void Visit(const platform::GameObject& node, const platform::Camera* camera,
           const std::string& parentPath, std::vector<ShownNode>& out) {
    // Leaves out the whole subtree, not just this node.
    if (!node.ActiveInHierarchy() || node.IsDestroying())
        return;
    const std::string path = parentPath.empty() ? PathOf(node) : parentPath + "/" + node.Name();
    if (const platform::RectTransform* rect = node.GetRectTransform()) {
        float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (const platform::Vector3& corner : rect->WorldCorners()) {
            platform::Vector2 p =
                platform::RectTransformUtility::WorldToScreenPoint(camera, corner);
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        // Overlap is enough: on a screen 1000 wide, x from -50 to 100 passes, but a right edge at
        // exactly 0 does not.
        const bool onScreen = maxX > 0.0f && maxY > 0.0f &&
                              minX < static_cast<float>(platform::Screen::Width()) &&
                              minY < static_cast<float>(platform::Screen::Height());
        // The bounds are stored unclipped, so x or y may be negative.
        if (onScreen && maxX > minX && maxY > minY)
            out.push_back(
                {node.Name(), path, platform::Rect(minX, minY, maxX - minX, maxY - minY)});
    }
    // Outside the rectangle test, since a node without a rectangle, or off the screen, can still
    // have shown children.
    for (const auto& child : node.Children())
        Visit(*child, camera, path, out);
}

}  // namespace

std::vector<ShownNode> ShownNodes::List() {
    std::vector<ShownNode> out;
    for (const platform::Canvas* canvas : platform::Canvas::RootCanvases())
        Visit(canvas->GetGameObject(), canvas->EventCamera(), std::string(), out);
    return out;
}

std::string ShownNodes::ToJson(const std::vector<ShownNode>& nodes) {
    // Made an array explicitly, since a default json value would print an empty list as null.
    nlohmann::json list = nlohmann::json::array();
    for (const ShownNode& n : nodes) {
        list.push_back({{"name", n.name},
                        {"path", n.path},
                        {"rect", {n.rect.x, n.rect.y, n.rect.width, n.rect.height}}});
    }
    // A name that is not valid UTF-8 must not cost the capture.
    return nlohmann::json{{"nodes", std::move(list)}}.dump(
        1, ' ', false, nlohmann::json::error_handler_t::replace);
}
