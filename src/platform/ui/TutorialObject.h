// One step of a tutorial stage: its name, the text shown beside the focus, and the node the
// focus is on (set by the game when it knows the node, before the stage plays). A target that
// is destroyed or inactive while its step shows leaves the whole screen dimmed and the text
// centred.
#pragma once

#include <string>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace platform {

class TutorialObject {
public:
    TutorialObject(std::string name, std::string text)
        : _name(std::move(name)), _text(std::move(text)) {}

    const std::string& Name() const { return _name; }
    const std::string& Text() const { return _text; }

    // The first (and only) focus target; null for none.
    GameObject* FocusTarget() const { return _focusTarget.Get(); }
    void SetFocusTarget(GameObject* node) { _focusTarget = WeakRef<GameObject>(node); }

private:
    std::string _name;
    std::string _text;
    WeakRef<GameObject> _focusTarget;
};

}  // namespace platform
