// Base fixture for tests of the UI framework (ui/): every process-wide store of the platform,
// core/ and ui/ starts clean, the platform's, core's and ui/'s types are registered, the UI frame
// hooks (tweens, canvas updates) and the first scene's clock are in place, and frames are stepped
// by hand. The screen is the default portrait 1080 x 1920.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/CoreTypes.h"
#include "core/Observable.h"
#include "platform/PlatformTypes.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/UIRuntime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "ui/UIReset.h"
#include "ui/UITypes.h"

class UIFrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetUIForTests();
        platform::RegisterPlatformTypes();
        RegisterCoreTypes();
        RegisterUITypes();
        platform::UIRuntime::Start();
        platform::GameObject::Create("Observable")->AddComponent<Observable>();
    }
    void TearDown() override { ResetUIForTests(); }

    static void StepFrames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) platform::FrameDriver::Step(dt);
    }

    // Whole frames of dt, as close to seconds as they come.
    static void StepSeconds(float seconds, float dt = 1.0f / 60.0f) {
        StepFrames(static_cast<int>(std::lround(seconds / dt)), dt);
    }

    // A root overlay canvas with a raycaster: canvas units are screen pixels and its centre is
    // the screen's centre.
    static platform::GameObject* MakeCanvas(const std::string& name = "Canvas") {
        platform::GameObject* go = platform::GameObject::CreateUI(name);
        go->AddComponent<platform::Canvas>();
        go->AddComponent<platform::GraphicRaycaster>();
        return go;
    }

    // A UI node anchored at its parent's centre, with an image that catches the pointer.
    static platform::GameObject* MakeTarget(const std::string& name, platform::GameObject* parent,
                                            platform::Vector2 position = {0, 0},
                                            platform::Vector2 size = {200, 200}) {
        platform::GameObject* go = platform::GameObject::CreateUI(name, parent);
        go->GetRectTransform()->SetAnchoredPosition(position);
        go->GetRectTransform()->SetSizeDelta(size);
        go->AddComponent<platform::Image>();
        return go;
    }

    static constexpr platform::Vector2 kScreenCentre{540, 960};

    static void Tap(platform::Vector2 at = kScreenCentre) {
        platform::EventSystem::InjectPress(at);
        platform::EventSystem::InjectRelease(at);
    }
};
