/*
 * Creates the game's systems in a fixed order, keeps them alive and passes quit and pause on to
 * them. StartUp walks the list group by group and hands each entry to TryAddSystem, which turns an
 * exception from AddSystem into a recorded failure and stops the walk. One static RegistryState
 * holds the owned objects, the lookup map and the progress of the start-up. SetStartUpList has to
 * come before StartUp, which copies the list when it begins.
 */
#include "core/Global.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/tasks/NextFrame.h"

// Plain non-owning pointers, filled through each entry's setShortcut. They live outside
// RegistryState, so ResetForTests has to null them one by one.
UISystem* Global::UI = nullptr;
ConfigSystem* Global::Cfg = nullptr;
IEasySaveSystem* Global::EasySave = nullptr;
BattleSystem* Global::BattleSys = nullptr;
IAnalysisSystem* Global::analysisSys = nullptr;
AssetSystem* Global::AssetSys = nullptr;
IADSystem* Global::ADSys = nullptr;

namespace {

struct RegistryState {
    Global::SystemMap systems;
    // Every system created, registered or not: listeners and tasks may still point at them.
    std::vector<std::unique_ptr<BaseSystem>> owned;
    StartUpList list;
    Global::StartUpState startUp = Global::StartUpState::NotStarted;
    std::string error;
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

// The registered systems as they stand, so a notification may not disturb the walk.
std::vector<BaseSystem*> RegisteredSystems() {
    std::vector<BaseSystem*> out;
    out.reserve(State().systems.Size());
    for (const auto& [type, system] : State().systems) out.push_back(system);
    return out;
}

}  // namespace

const Global::SystemMap& Global::Systems() { return State().systems; }

void Global::SetStartUpList(StartUpList list) { State().list = std::move(list); }

Global::StartUpState Global::GetStartUpState() { return State().startUp; }

const std::string& Global::StartUpError() { return State().error; }

BaseSystem* Global::AddSystem(const SystemEntry& entry, bool isRegisterEvent) {
    std::unique_ptr<BaseSystem> created = entry.create();
    if (!created) throw std::logic_error("the start-up list made no system");
    BaseSystem* system = created.get();
    // Ownership is taken before RegisterEvents and StartSystem can throw, so a system that fails
    // halfway stays alive for handlers it has already registered.
    State().owned.push_back(std::move(created));
    if (isRegisterEvent) system->RegisterEvents();
    system->StartSystem();
    try {
        system->StartSystemAsync().Forget();
    } catch (const std::exception& e) {
        // Only an override that is not a coroutine can throw here; it is still not the
        // start-up's failure.
        platform::Log::Exception("fire-and-forget task", e);
    }
    State().systems.Set(entry.type, system);
    return system;
}

void Global::FailStartUp(const std::string& where, std::exception_ptr failure) {
    RegistryState& s = State();
    s.startUp = StartUpState::Failed;
    const std::string context = "start-up failed in " + where;
    // Rethrowing is the way to read the message out of an exception_ptr. A failure "no scene" in
    // EnterInitScene gives the error text "EnterInitScene: no scene"; a thrown value that is not a
    // std::exception gets the fixed text instead.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        s.error = where + ": " + e.what();
        platform::Log::Exception(context, e);
    } catch (...) {
        s.error = where + ": unknown error";
        platform::Log::UnknownException(context);
    }
}

bool Global::TryAddSystem(const SystemEntry& entry) {
    try {
        BaseSystem* system = AddSystem(entry, true);
        // Optional, and reached only when AddSystem returned, so a system that failed to start
        // leaves its shortcut untouched.
        if (entry.setShortcut) entry.setShortcut(system);
    } catch (...) {
        FailStartUp(entry.name, std::current_exception());
        return false;
    }
    platform::Log::Info("start-up: " + entry.name + " added");
    return true;
}

// The function is taken by value so that it lives in this coroutine's frame: if it is a lambda
// coroutine, its captures must outlast every suspension. An empty function finishes at once.
platform::Task<> Global::EnterInitScene(std::function<platform::Task<>()> open) {
    if (open) co_await open();
}

platform::Task<> Global::StartUp() {
    // Running and Failed are refused as well as Done, so a failed start-up cannot be retried.
    if (State().startUp != StartUpState::NotStarted) {
        platform::Log::Warning("start-up: already started; it runs once");
        co_return;
    }
    State().startUp = StartUpState::Running;
    // A copy: the list is read across frames.
    const StartUpList list = State().list;
    for (size_t group = 0; group < list.groups.size(); ++group) {
        // The first group is added without waiting: three groups take two waits.
        if (group > 0) co_await platform::NextFrame();
        for (const SystemEntry& entry : list.groups[group]) {
            // FailStartUp has already set Failed, so leaving here must not reach the line that
            // sets Done.
            if (!TryAddSystem(entry)) co_return;
        }
    }
    std::exception_ptr failure;
    try {
        co_await EnterInitScene(list.enterInitScene);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        FailStartUp("EnterInitScene", failure);
        co_return;
    }
    State().startUp = StartUpState::Done;
    platform::Log::Info("start-up: done");
}

void Global::OnAppQuit() {
    // The walk uses a snapshot: a system added by a handler is not called in this pass, and one
    // replaced meanwhile still is, which is valid because it stays owned.
    for (BaseSystem* system : RegisteredSystems()) system->OnAppQuit();
}

void Global::OnAppPause(bool isPause) {
    for (BaseSystem* system : RegisteredSystems()) system->OnAppPause(isPause);
}

void Global::ResetForTests() {
    RegistryState& s = State();
    // Emptied before the systems are destroyed, so a destructor that calls GetSystem gets null
    // rather than a dead object.
    s.systems.Clear();
    // Destroy in reverse creation order: a later system may refer to an earlier one.
    while (!s.owned.empty()) s.owned.pop_back();
    s = RegistryState{};
    UI = nullptr;
    Cfg = nullptr;
    EasySave = nullptr;
    BattleSys = nullptr;
    analysisSys = nullptr;
    AssetSys = nullptr;
    ADSys = nullptr;
}
