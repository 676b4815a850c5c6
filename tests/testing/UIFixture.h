// Base fixture for tests of the UI platform: the platform starts clean, its component types are
// registered and the UI frame hooks (tweens, canvas updates) are on the frame driver. The screen
// is the default portrait 1080 x 1920.
#pragma once

#include <string>

#include "platform/PlatformTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/UIRuntime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "testing/PlatformFixture.h"

class UITest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        platform::RegisterPlatformTypes();
        platform::UIRuntime::Start();
    }

    // A root overlay canvas with a raycaster: canvas units are screen pixels, origin at the
    // screen's lower-left corner after the canvas's own centre offset.
    static platform::GameObject* MakeCanvas(const std::string& name = "Canvas") {
        platform::GameObject* go = platform::GameObject::CreateUI(name);
        go->AddComponent<platform::Canvas>();
        go->AddComponent<platform::GraphicRaycaster>();
        return go;
    }

    // A UI node anchored at its parent's centre.
    static platform::GameObject* MakeNode(const std::string& name, platform::GameObject* parent,
                                          platform::Vector2 position, platform::Vector2 size) {
        platform::GameObject* go = platform::GameObject::CreateUI(name, parent);
        go->GetRectTransform()->SetAnchoredPosition(position);
        go->GetRectTransform()->SetSizeDelta(size);
        return go;
    }

    // A node stretched over its parent.
    static platform::GameObject* MakeStretched(const std::string& name,
                                               platform::GameObject* parent) {
        platform::GameObject* go = platform::GameObject::CreateUI(name, parent);
        platform::RectTransform* r = go->GetRectTransform();
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({1, 1});
        r->SetSizeDelta({0, 0});
        return go;
    }

    static void Tap(platform::Vector2 at) {
        platform::EventSystem::InjectPress(at);
        platform::EventSystem::InjectRelease(at);
    }

    static void StepSeconds(float seconds, float dt = 1.0f / 60.0f) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        StepFrames(frames, dt);
    }
};
