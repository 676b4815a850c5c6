// The registry of the game's systems, and the start-up that fills it.
//
// Contract:
// - Systems: the registered systems by their exact type, in the order their types were first
//   stored; storing again under a type replaces the system in its place. Nothing is removed.
//   Global owns every system it created for the life of the process (also one replaced, or one
//   whose start failed), so nothing that still points at one dangles.
// - Shortcuts: each set by the start-up right after its system was added; null before.
// - StartUp (once per process, not awaited by its caller): adds the start-up list's groups, one
//   frame apart (it waits for the next frame between groups), then runs the list's opening of
//   the first screen. Adding a system: create it, RegisterEvents, StartSystem, start
//   StartSystemAsync without waiting (its failure is logged by the task library and does not
//   reach the start-up), then store it. So a system is found neither by GetSystem nor by its
//   shortcut during its own construction and start; every system added before it is.
// - A failure raised by a system's constructor, RegisterEvents or StartSystem, or by the opening
//   of the first screen, ends the start-up there: that system is not registered, nothing later
//   is added, the failure is logged with the system's name, and StartUpFailed() turns true. The
//   systems already added stay registered.
// - OnAppQuit / OnAppPause: call every registered system, in registration order.
//
// Main thread only.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <typeindex>

#include "core/BaseSystem.h"
#include "core/StartUpList.h"
#include "platform/base/OrderedMap.h"
#include "platform/tasks/Task.h"

class UISystem;
class ConfigSystem;
class IEasySaveSystem;
class BattleSystem;
class IAnalysisSystem;
class AssetSystem;
class IADSystem;

class Global {
public:
    static UISystem* UI;
    static ConfigSystem* Cfg;
    static IEasySaveSystem* EasySave;
    static BattleSystem* BattleSys;
    static IAnalysisSystem* analysisSys;
    static AssetSystem* AssetSys;
    static IADSystem* ADSys;

    using SystemMap = platform::OrderedMap<std::type_index, BaseSystem*>;
    static const SystemMap& Systems();

    // The system stored under exactly T; null when none is (a base class finds nothing).
    template <typename T>
    static T* GetSystem() {
        BaseSystem* const* found = Systems().Find(std::type_index(typeid(T)));
        return found == nullptr ? nullptr : dynamic_cast<T*>(*found);
    }

    // What StartUp adds; set before the App starts.
    static void SetStartUpList(StartUpList list);
    static platform::Task<> StartUp();

    enum class StartUpState { NotStarted, Running, Done, Failed };
    static StartUpState GetStartUpState();
    static bool StartUpFailed() { return GetStartUpState() == StartUpState::Failed; }
    // "<system>: <error>" after a failed start-up; empty otherwise.
    static const std::string& StartUpError();

    static void OnAppQuit();
    static void OnAppPause(bool isPause);

    static void ResetForTests();

private:
    static BaseSystem* AddSystem(const SystemEntry& entry, bool isRegisterEvent);
    static platform::Task<> EnterInitScene(std::function<platform::Task<>()> open);
    static bool TryAddSystem(const SystemEntry& entry);
    static void FailStartUp(const std::string& where, std::exception_ptr failure);
};
