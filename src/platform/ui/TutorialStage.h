// A tutorial stage: named steps (TutorialObject.h) shown one after the other by the tutorial
// player (TutorialPlayer.h), and the event raised when the player has gone through all of them.
//
// Stage data is a JSON object read strictly:
//   { "objects": [ { "name": "Card", "text": "..." }, ... ] }
// "objects" is the only key and holds at least one step; each step has exactly a non-empty text
// "name", unique in the stage, and a text "text". Anything else does not parse.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/TutorialObject.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class TutorialStage {
public:
    // The stage, or null with the reason in error (when given).
    static std::unique_ptr<TutorialStage> Parse(std::string name, std::string_view json,
                                                std::string* error = nullptr);

    const std::string& Name() const { return _name; }
    size_t ObjectCount() const { return _objects.size(); }
    TutorialObject& ObjectAt(size_t index) { return _objects[index]; }
    const TutorialObject& ObjectAt(size_t index) const { return _objects[index]; }
    // The step of that name, or null.
    TutorialObject* GetObject(std::string_view name);

    // Raised once each time the stage is played through to its last step.
    UIEvent<>& OnComplete() { return _onComplete; }

private:
    explicit TutorialStage(std::string name) : _name(std::move(name)) {}

    std::string _name;
    std::vector<TutorialObject> _objects;
    UIEvent<> _onComplete;
};

}  // namespace platform
