/*
 * Carries the hand's press, move, release and text into the game by one of two routes, chosen by
 * the factory called, behind the single AutoplayInput interface.
 */
#include "app/autoplay/AutoplayInput.h"

#include "platform/sdl/SyntheticInput.h"
#include "platform/ui/EventSystem.h"

namespace {

class HeadlessInput final : public AutoplayInput {
public:
    void Press(platform::Vector2 p) override { platform::EventSystem::InjectPress(p); }
    void Move(platform::Vector2 p) override { platform::EventSystem::InjectMove(p); }
    void Release(platform::Vector2 p) override { platform::EventSystem::InjectRelease(p); }
    void Type(std::string_view utf8) override { platform::EventSystem::InjectText(utf8); }
};

class WindowInput final : public AutoplayInput {
public:
    void Press(platform::Vector2 p) override {
        // The move goes first so that the pointer is already at p when the button event is read.
        platform::sdl::SyntheticInput::PushMouseMove(p);
        platform::sdl::SyntheticInput::PushMouseButton(p, true);
    }
    void Move(platform::Vector2 p) override { platform::sdl::SyntheticInput::PushMouseMove(p); }
    void Release(platform::Vector2 p) override {
        // Same order as in Press: the pointer reaches p before the button comes up, so a drag ends
        // at its target.
        platform::sdl::SyntheticInput::PushMouseMove(p);
        platform::sdl::SyntheticInput::PushMouseButton(p, false);
    }
    void Type(std::string_view utf8) override { platform::sdl::SyntheticInput::PushText(utf8); }
};

}  // namespace

std::unique_ptr<AutoplayInput> AutoplayInput::Headless() { return std::make_unique<HeadlessInput>(); }

std::unique_ptr<AutoplayInput> AutoplayInput::Window() { return std::make_unique<WindowInput>(); }
