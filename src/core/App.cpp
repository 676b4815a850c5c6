/*
 * Launches the game's start-up from a scene node and forwards quit and pause notifications.
 */
#include "core/App.h"

#include "core/Global.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

App* gIns = nullptr;

}  // namespace

App* App::Ins() { return gIns; }

void App::Start() {
    gIns = this;
    Global::StartUp().Forget();
    platform::Scene::DontDestroyOnLoad(&GetGameObject());
}

void App::OnDestroy() {
    // The check keeps a newer App registered when an older one is destroyed after it.
    if (gIns == this) gIns = nullptr;
}

void App::OnApplicationQuit() { Global::OnAppQuit(); }

void App::OnApplicationPause(bool paused) { Global::OnAppPause(paused); }
