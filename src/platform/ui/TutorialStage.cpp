/*
 * Reads stage JSON into a TutorialStage and finds its steps by name. Checks run from the whole
 * document down to the single step and stop at the first failure, so a caller gets either a
 * complete stage or null with one reason. Steps are stored in the order of the JSON list, which is
 * the order ObjectAt indexes.
 */
#include "platform/ui/TutorialStage.h"

#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "platform/base/JsonValueText.h"

namespace platform {

namespace {

// A null error pointer just drops the reason. Parse ignores the result and returns null itself.
bool Fail(std::string* error, std::string reason) {
    if (error != nullptr)
        *error = std::move(reason);
    return false;
}

}  // namespace

std::unique_ptr<TutorialStage> TutorialStage::Parse(std::string name, std::string_view json,
                                                    std::string* error) {
    // The data is small and written by our tools; a stage that half reads would show the
    // player a broken lesson, so anything unexpected rejects the whole stage.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    // Parsing runs with exceptions turned off, so malformed text arrives here as a discarded
    // value.
    if (doc.is_discarded() || !doc.is_object()) {
        Fail(error, "the stage is not a JSON object");
        return nullptr;
    }
    for (const auto& [key, value] : doc.items()) {
        if (key != "objects") {
            Fail(error, "unknown key " + JsonValueText::Quote(key));
            return nullptr;
        }
    }
    const auto objects = doc.find("objects");
    if (objects == doc.end() || !objects->is_array() || objects->empty()) {
        Fail(error, "\"objects\" must be a list of at least one step");
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<TutorialStage> stage(new TutorialStage(std::move(name)));
    std::set<std::string> names;
    for (size_t i = 0; i < objects->size(); ++i) {
        const nlohmann::json& step = (*objects)[i];
        const std::string where = "step " + std::to_string(i + 1) + ": ";
        if (!step.is_object()) {
            Fail(error, where + "not a JSON object");
            return nullptr;
        }
        for (const auto& [key, value] : step.items()) {
            if (key != "name" && key != "text") {
                Fail(error, where + "unknown key " + JsonValueText::Quote(key));
                return nullptr;
            }
        }
        const auto stepName = step.find("name");
        const auto text = step.find("text");
        // The order of the tests matters: get_ref throws on a value that is not a string.
        if (stepName == step.end() || !stepName->is_string() ||
            stepName->get_ref<const std::string&>().empty()) {
            Fail(error, where + "\"name\" must be a non-empty text");
            return nullptr;
        }
        // Unlike the name, the text may be empty.
        if (text == step.end() || !text->is_string()) {
            Fail(error, where + "\"text\" must be a text");
            return nullptr;
        }
        const std::string& n = stepName->get_ref<const std::string&>();
        if (!names.insert(n).second) {
            Fail(error, where + "the name " + JsonValueText::Quote(n) + " is used twice");
            return nullptr;
        }
        stage->_objects.emplace_back(n, text->get<std::string>());
    }
    return stage;
}

// The pointer goes into the stage's own vector, so it must not outlive the stage.
TutorialObject* TutorialStage::GetObject(std::string_view name) {
    for (TutorialObject& object : _objects) {
        if (object.Name() == name)
            return &object;
    }
    return nullptr;
}

}  // namespace platform
