// What the scripted player can see: the panels that show, front to back; their nodes that show
// and take a tap; the text of labels; and where a node is on the screen. Nothing here changes
// the game; the tap test asks the UI's own hit-testing whether a tap at the node's centre
// would reach it, so a node under a dialog or outside its scroll view is not tappable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "ui/UIPanelType.h"

namespace platform {
class GameObject;
}

class AutoplayScreen {
public:
    // The showing panels, the one drawn on top first.
    static std::vector<UIPanelType> ShowingPanels();
    static bool IsShowing(UIPanelType type);
    // The panel's node when it shows, else null.
    static platform::GameObject* PanelRoot(UIPanelType type);
    // The node under the showing panel at path, when it shows; else null.
    static platform::GameObject* Shown(UIPanelType type, std::string_view path);
    static platform::GameObject* Shown(platform::GameObject* root, std::string_view path);
    // Every showing node under root (itself included) with that name, in tree order.
    static std::vector<platform::GameObject*> ShownNamed(platform::GameObject* root,
                                                         std::string_view name);

    // Shows, takes a tap (an interactable button or a click listener) and a tap somewhere on it
    // would hit it or something inside it.
    static bool Tappable(platform::GameObject* node);
    // Shows and a tap somewhere on it would hit it or something inside it.
    static bool Reachable(platform::GameObject* node);
    // Where a tap reaches the node: its centre when that is not covered, else the first of a few
    // points across it that is; none when the node cannot be reached.
    static std::optional<platform::Vector2> TapPoint(platform::GameObject* node);
    static std::optional<platform::Vector2> Centre(platform::GameObject* node);
    // The node's rectangle in screen pixels (origin lower-left); empty without one.
    static platform::Rect ScreenRect(platform::GameObject* node);

    // The label's text: the node's own text, else the first showing text below it.
    static std::string Text(platform::GameObject* node);
    // The first whole number in the text ("1.2K" reads 1200; "关卡3/10" reads 3).
    static std::optional<int64_t> Number(std::string_view text);
    // Every whole number in the text, in order.
    static std::vector<int64_t> Numbers(std::string_view text);

    // "Main, Gene" for the report of a stuck run.
    static std::string PanelList();
};
