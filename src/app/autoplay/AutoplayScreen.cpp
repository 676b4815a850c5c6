/*
 * Reads the UI for the scripted player without changing it: which panels show, which nodes in them
 * show, what their labels say and where a tap lands. Panel lookups go through Global::UI and give
 * an empty list or null while it is null. A panel type or a root plus a path leads to a node, and
 * that node is then passed to the text, geometry or tap functions. Tap answers come from TapPoint,
 * which projects the node's corners through the UI camera and raycasts at points inside them.
 * Nothing is cached here, so each call works on the scene as it stands.
 */
#include "app/autoplay/AutoplayScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Global.h"
#include "platform/base/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "ui/IUIPanel.h"
#include "ui/UIClickListener.h"
#include "ui/UIRoot.h"
#include "ui/UISystem.h"

namespace {

// The scan in ShowingPanels runs from 0 up to this count, so PrivacyPolicyPanel has to stay the
// last value of the enum; a type placed after it would not be looked at.
constexpr int kPanelTypeCount = static_cast<int>(UIPanelType::PrivacyPolicyPanel) + 1;

// Walks up the parents from node. The root counts as inside itself, and a null node, such as a
// raycast that hit nothing, gives false.
bool IsInside(const platform::GameObject* node, const platform::GameObject* root) {
    for (const platform::GameObject* n = node; n != nullptr; n = n->Parent()) {
        if (n == root) return true;
    }
    return false;
}

// Depth first, a parent before its children. An inactive node ends the descent, so its whole
// subtree is skipped, and a match does not stop the search below it.
void CollectNamed(platform::GameObject* node, std::string_view name,
                  std::vector<platform::GameObject*>& out) {
    if (node == nullptr || !node->ActiveInHierarchy()) return;
    if (node->Name() == name) out.push_back(node);
    for (const auto& child : node->Children()) CollectNamed(child.get(), name, out);
}

// The node's own Text wins even when its string is empty; otherwise the first child branch that
// holds one decides, in child order.
platform::Text* FirstText(platform::GameObject* node) {
    if (node == nullptr || !node->ActiveInHierarchy()) return nullptr;
    if (auto* text = node->GetComponent<platform::Text>()) return text;
    for (const auto& child : node->Children()) {
        if (platform::Text* text = FirstText(child.get())) return text;
    }
    return nullptr;
}

}  // namespace

// Collects pairs of sorting order and type in enum order, then sorts by order alone, highest
// first. Orders 5, 20, 5 for types A, B, C give B, A, C.
std::vector<UIPanelType> AutoplayScreen::ShowingPanels() {
    std::vector<std::pair<int, UIPanelType>> shown;
    if (Global::UI == nullptr) return {};
    for (int i = 0; i < kPanelTypeCount; ++i) {
        const auto type = static_cast<UIPanelType>(i);
        if (!Global::UI->IsShowing(type)) continue;
        IUIPanel<>* panel = Global::UI->GetPanel(type);
        if (panel == nullptr || panel->GetGameObject() == nullptr) continue;
        shown.emplace_back(panel->GetSortingOrder(), type);
    }
    // Front to back; equal orders keep the panel table's order, so the list is the same every run.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<UIPanelType> types;
    for (const auto& [order, type] : shown) types.push_back(type);
    return types;
}

bool AutoplayScreen::IsShowing(UIPanelType type) { return PanelRoot(type) != nullptr; }

// Asks for more than IsShowing on the UI system: the panel's object must also exist and be active
// in the hierarchy.
platform::GameObject* AutoplayScreen::PanelRoot(UIPanelType type) {
    if (Global::UI == nullptr || !Global::UI->IsShowing(type)) return nullptr;
    IUIPanel<>* panel = Global::UI->GetPanel(type);
    platform::GameObject* go = panel != nullptr ? panel->GetGameObject() : nullptr;
    return go != nullptr && go->ActiveInHierarchy() ? go : nullptr;
}

platform::GameObject* AutoplayScreen::Shown(UIPanelType type, std::string_view path) {
    return Shown(PanelRoot(type), path);
}

platform::GameObject* AutoplayScreen::Shown(platform::GameObject* root, std::string_view path) {
    if (root == nullptr) return nullptr;
    // An empty path means the root itself, which then goes through the same checks as a node that
    // was found.
    platform::GameObject* node = path.empty() ? root : root->Find(path);
    return node != nullptr && node->ActiveInHierarchy() && !node->IsDestroying() ? node : nullptr;
}

std::vector<platform::GameObject*> AutoplayScreen::ShownNamed(platform::GameObject* root,
                                                              std::string_view name) {
    std::vector<platform::GameObject*> out;
    CollectNamed(root, name, out);
    return out;
}

// Corners 0 and 2 are diagonally opposite, so their midpoint is the middle of the rectangle.
// Whether the node shows is not checked.
std::optional<platform::Vector2> AutoplayScreen::Centre(platform::GameObject* node) {
    if (node == nullptr || node->GetRectTransform() == nullptr) return std::nullopt;
    const auto corners = node->GetRectTransform()->WorldCorners();
    const platform::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    return platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), middle);
}

platform::Rect AutoplayScreen::ScreenRect(platform::GameObject* node) {
    if (node == nullptr || node->GetRectTransform() == nullptr) return {};
    const auto corners = node->GetRectTransform()->WorldCorners();
    const platform::Vector2 low =
        platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), corners[0]);
    const platform::Vector2 high =
        platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), corners[2]);
    // Taking the smaller coordinate and the absolute difference keeps the size positive when a
    // flipped node swaps its corners: (300, 200) and (100, 50) give origin (100, 50), width 200,
    // height 150.
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
            std::abs(high.y - low.y)};
}

std::optional<platform::Vector2> AutoplayScreen::TapPoint(platform::GameObject* node) {
    if (node == nullptr || !node->ActiveInHierarchy() || node->IsDestroying()) return std::nullopt;
    const platform::Rect area = ScreenRect(node);
    // A node without a RectTransform comes back from ScreenRect as an empty rectangle and ends
    // here too.
    if (area.width <= 0.0f || area.height <= 0.0f) return std::nullopt;
    // The centre first, then a grid over the inner part of the rectangle.
    static const float kAcross[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};
    // The middle row is tried first, then the rows at 25, 75, 10 and 90 percent, up to 25
    // raycasts. For a node at x 100 with width 200, the points in a row are x 200, 150, 250, 120
    // and 280.
    for (float fy : kAcross) {
        for (float fx : kAcross) {
            const platform::Vector2 at{area.x + area.width * fx, area.y + area.height * fy};
            // A node may hang partly off the screen; those points are passed over and the ones
            // still on it are tried.
            if (at.x < 0.0f || at.y < 0.0f ||
                at.x >= static_cast<float>(platform::Screen::Width()) ||
                at.y >= static_cast<float>(platform::Screen::Height())) {
                continue;
            }
            // The raycast may return a child, such as the label on a button, so a hit on a
            // descendant counts as well as one on the node.
            if (IsInside(platform::EventSystem::Raycast(at), node)) return at;
        }
    }
    return std::nullopt;
}

bool AutoplayScreen::Reachable(platform::GameObject* node) { return TapPoint(node).has_value(); }

bool AutoplayScreen::Tappable(platform::GameObject* node) {
    if (node == nullptr || !node->ActiveInHierarchy()) return false;
    const auto* button = node->GetComponent<platform::Button>();
    const auto* listener = node->GetComponent<UIClickListener>();
    const bool takesTap = (button != nullptr && button->IsInteractable()) ||
                          (listener != nullptr && listener->IsActiveAndEnabled());
    // The component test comes first because it is cheap, while Reachable may cost a raycast for
    // each grid point.
    return takesTap && Reachable(node);
}

std::string AutoplayScreen::Text(platform::GameObject* node) {
    platform::Text* text = FirstText(node);
    return text != nullptr ? text->GetText() : std::string();
}

// Scans left to right and turns each run of digits into one number, with a minus sign directly
// before it making it negative. "3/10" gives 3 and 10; text without digits gives an empty list.
std::vector<int64_t> AutoplayScreen::Numbers(std::string_view text) {
    std::vector<int64_t> out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        const bool negative = i > 0 && text[i - 1] == '-';
        int64_t whole = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') whole = whole * 10 + (text[i++] - '0');
        // A shortened label: "1.2K" is 1200.
        int64_t fraction = 0;
        // Ten to the number of fraction digits, so the fraction can be applied in integers:
        // "1.25K" has fraction 25 and scale 100, giving 1000 + 25 * 1000 / 100 = 1250. Digits
        // finer than one unit are cut off.
        int64_t scale = 1;
        size_t j = i;
        if (j < text.size() && text[j] == '.') {
            ++j;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
                fraction = fraction * 10 + (text[j++] - '0');
                scale *= 10;
            }
        }
        // Zero means no suffix was found. The letter must follow the digits directly, so "5 K"
        // reads 5.
        int64_t multiplier = 0;
        if (j < text.size() && (text[j] == 'K' || text[j] == 'k')) multiplier = 1000;
        if (j < text.size() && (text[j] == 'M' || text[j] == 'm')) multiplier = 1000000;
        int64_t value = whole;
        if (multiplier != 0) {
            value = whole * multiplier + fraction * multiplier / scale;
            i = j + 1;
        } else {
            // Moving past the fraction keeps its digits from being read as a number of their own:
            // "3.7" gives 3, not 3 and 7.
            i = j;  // the fraction of a plain decimal is dropped
        }
        out.push_back(negative ? -value : value);
    }
    return out;
}

std::optional<int64_t> AutoplayScreen::Number(std::string_view text) {
    std::vector<int64_t> all = Numbers(text);
    // An empty result tells a label without digits apart from one that reads 0.
    if (all.empty()) return std::nullopt;
    return all.front();
}

std::string AutoplayScreen::PanelList() {
    std::string list;
    for (UIPanelType type : ShowingPanels()) {
        if (!list.empty()) list += ", ";
        list += UIPanelTypeName(type);
    }
    return list.empty() ? "none" : list;
}
