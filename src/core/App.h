// The scene behaviour that starts the game. The first scene holds exactly one. When the engine
// starts it (the first frame), it records itself as Ins, starts Global::StartUp without waiting
// for it, and keeps its node across scene loads. It hands the engine's quit and pause
// notifications to Global (true on pause, false on resume).
#pragma once

#include "platform/scene/Behaviour.h"

class App : public platform::Behaviour {
public:
    // The single App once it has started; null before (and after its node is gone).
    static App* Ins();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
};
