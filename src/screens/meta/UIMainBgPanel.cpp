/*
 * Runs the start-up as a chain of coroutines and callbacks: InitProperties starts the login,
 * RunLogin fetches the profile, StartPlayTimeCheck hands over to the compliance callback, and an
 * admitted player goes through EnterGame to Route. The flags _loginRunning, _awaitingCompliance
 * and _enterRunning keep the stages from overlapping; the first outlives the login coroutine and
 * ends only with a failure or a compliance report. The panel may be destroyed during a wait, so
 * code that resumes tests its AliveToken before it touches a member.
 */
#include "screens/meta/UIMainBgPanel.h"

#include <cmath>
#include <exception>
#include <utility>

#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "core/Observable.h"
#include "data/DataMgr.h"
#include "data/EasySaveSystem.h"
#include "data/IEasySaveSystem.h"
#include "data/PropertyId.h"
#include "platform/assets/Settings.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/sdk/StoreError.h"
#include "ui/UIButtonComp.h"
#include "ui/UIMsgBoxInfo.h"
#include "ui/UIRawImageComp.h"
#include "ui/UISystem.h"

namespace {

using platform::Log;

constexpr int kAdmitted = 500;

platform::StoreConfig StoreSettings() {
    using platform::Settings;
    platform::StoreConfig config;
    config.clientId = Settings::GetString("StoreClientId");
    config.clientToken = Settings::GetString("StoreClientToken");
    config.server = Settings::GetString("StoreServer");
    config.region = Settings::GetString("StoreRegion");
    config.analyticsEnabled = true;
    config.analyticsChannel = Settings::GetString("StoreAnalyticsChannel");
    return config;
}

}  // namespace

void UIMainBgPanel::InitProperties() {
    _bg = AddRawImageComp("Bg");
    _bgFull = AddButtonComp("BGFull", [this] { OnClickBtnEnter(); });
    _netErrorTips = FindGameObject("NetErrorTips");
    AddButtonComp("NetErrorTips/BtnRetry", [this] { OnClickRetry(); });
    if (_bgFull != nullptr) _bgFull->SetActive(false);
    if (platform::GameObject* tips = _netErrorTips.Get()) tips->SetActive(false);

    _store = platform::StoreService::Default();
    // Bootstrap comes first because the login flow below starts calling this service at once.
    _store->Bootstrap(StoreSettings());
    StartStoreLogin().Forget();
}

void UIMainBgPanel::RegisterEvents() {
    Observable::OnUpdate.Add(Observable::Callback::Bind<&UIMainBgPanel::OnUpdate>(this));
    EventDispatcher::Register<EventsType::OnMoveBg>(
        platform::Delegate<bool>::Bind<&UIMainBgPanel::OnMoveBg>(this));
    EventDispatcher::Register<EventsType::OnSceneShake>(
        platform::Delegate<>::Bind<&UIMainBgPanel::OnSceneShake>(this));
}

// No handles are kept, so each removal binds the same method and object again as RegisterEvents
// did. An event added there needs its counterpart here, or it would go on calling a hidden panel.
void UIMainBgPanel::UnregisterEvents() {
    Observable::OnUpdate.Remove(Observable::Callback::Bind<&UIMainBgPanel::OnUpdate>(this));
    EventDispatcher::Unregister<EventsType::OnMoveBg>(
        platform::Delegate<bool>::Bind<&UIMainBgPanel::OnMoveBg>(this));
    EventDispatcher::Unregister<EventsType::OnSceneShake>(
        platform::Delegate<>::Bind<&UIMainBgPanel::OnSceneShake>(this));
}

platform::Task<> UIMainBgPanel::StartStoreLogin() {
    // A second flow beside a running one would init the kit twice and load twice.
    if (_loginRunning) co_return;
    _loginRunning = true;
    if (_bgFull != nullptr) _bgFull->SetActive(false);
    // The flag is still set when this returns after a successful login, because the compliance
    // answer is pending. OnComplianceResult or FailLogin clears it.
    co_await RunLogin();
}

platform::Task<> UIMainBgPanel::RunLogin() {
    // The token and the store pointer are copied into the coroutine's frame, so the calls after a
    // wait use a service that is still held even if the panel is gone.
    std::weak_ptr<const char> alive = AliveToken();
    std::shared_ptr<platform::StoreService> store = _store;
    try {
        std::optional<platform::StoreUser> current = co_await store->GetCurrentUser();
        if (alive.expired()) co_return;
        if (current) {
            Log::Info("已登录");
        } else {
            Log::Info("当前未登录");
            platform::StoreUser user = co_await store->Login();
            if (alive.expired()) co_return;
            Log::Info("login sucess:" + user.openId);
        }
        platform::StoreProfile profile = co_await store->GetProfile();
        if (alive.expired()) co_return;
        // This call sits inside the try block, so an exception thrown while the check is being set
        // up also ends in FailLogin.
        StartPlayTimeCheck(profile.openId);
    } catch (const platform::StoreError& e) {
        if (alive.expired()) co_return;
        Log::Warning(std::string("loginExp") + e.what());
        Log::Warning("encounter exception:" + std::to_string(e.Code()) + " message:" + e.what());
        FailLogin();
    } catch (const std::exception& e) {
        if (alive.expired()) co_return;
        Log::Warning(std::string("loginExp") + e.what());
        FailLogin();
    }
}

void UIMainBgPanel::FailLogin() {
    _loginRunning = false;
    // StartPlayTimeCheck may have set this before something threw; clearing it makes a report that
    // still arrives count for nothing.
    _awaitingCompliance = false;
    if (_bgFull != nullptr) _bgFull->SetActive(true);
}

void UIMainBgPanel::StartPlayTimeCheck(std::string id) {
    _openId = std::move(id);
    // Set before the kit is called, so that a report made during the calls below is accepted too.
    _awaitingCompliance = true;
    platform::ComplianceConfig config;
    config.gameId = platform::Settings::GetString("StoreClientId");
    config.useStoreLogin = true;
    config.showSwitchAccount = false;
    std::weak_ptr<const char> alive = AliveToken();
    // The service can outlive the panel, so the callback carries the token and drops the report
    // once the panel is gone.
    _store->InitCompliance(config, [this, alive](int code, const std::string& message) {
        if (!alive.expired()) OnComplianceResult(code, message);
    });
    _store->StartupCompliance(_openId);
}

void UIMainBgPanel::OnComplianceResult(int code, const std::string& message) {
    // Logged ahead of the check below, so ignored reports still appear in the log.
    Log::Info("code: " + std::to_string(code) + " error Message: " + message);
    // The kit may report again after the flow has moved on; only the first report counts.
    if (!_awaitingCompliance) return;
    _awaitingCompliance = false;
    _loginRunning = false;
    if (code == kAdmitted) {
        if (_bgFull != nullptr) _bgFull->SetActive(false);
        // The load runs detached: the analytics user is set without waiting for the save to finish
        // loading.
        EnterGame().Forget();
        _store->SetAnalyticsUser(_openId);
    } else {
        if (_bgFull != nullptr) _bgFull->SetActive(true);
    }
}

platform::Task<> UIMainBgPanel::EnterGame() {
    if (_enterRunning) co_return;
    IEasySaveSystem* save = Global::EasySave;
    if (save == nullptr) {
        Log::Error("UIMainBgPanel: no save system to load");
        co_return;
    }
    _enterRunning = true;
    std::weak_ptr<const char> alive = AliveToken();
    // LoadStoreFile answers true for a failure. Starting from true makes an exception end the same
    // way, with the retry tips.
    bool failed = true;
    try {
        failed = co_await save->LoadStoreFile();
    } catch (const std::exception& e) {
        Log::Exception("UIMainBgPanel.EnterGame", e);
    }
    if (alive.expired()) co_return;
    // Cleared before the tips appear, since OnClickRetry ignores taps while this is set.
    _enterRunning = false;
    if (failed) {
        if (platform::GameObject* tips = _netErrorTips.Get()) tips->SetActive(true);
        co_return;
    }
    // The notice appears at most once in the panel's life; a later load with the same outcome goes
    // straight to Route.
    if (save->LastLoadOutcome() == SaveLoadOutcome::FreshAfterUnreadable && !_corruptNoticeShown &&
        Global::UI != nullptr) {
        _corruptNoticeShown = true;
        auto info = std::make_shared<UIMsgBoxInfo>();
        info->content = GameSystem::EasySaveSystem::CorruptSaveMessage;
        info->isShowCancelButton = false;
        // The button is pressed after this coroutine has ended, so the callback holds its own copy
        // of the token. Routing waits for that press.
        info->onSureCallback = [this, alive] {
            if (!alive.expired()) Route();
        };
        Global::UI->ShowMsgBox(info);
        co_return;
    }
    Route();
}

void UIMainBgPanel::Route() {
    if (Global::UI == nullptr) return;
    // Despite its name, Newbie is true once the prologue is done: true opens Main, false opens
    // Dialogue. It is read here, after the load, so that it reflects the loaded save.
    const bool newbie = Server::DataMgr::Get<bool>(Server::PropertyId::Newbie);
    Global::UI->OpenPanel(newbie ? UIPanelType::Main : UIPanelType::Dialogue);
}

void UIMainBgPanel::OnClickBtnEnter() {
    if (_loginRunning) return;
    StartStoreLogin().Forget();
}

void UIMainBgPanel::OnClickRetry() {
    if (_enterRunning) return;
    if (platform::GameObject* tips = _netErrorTips.Get()) tips->SetActive(false);
    EnterGame().Forget();
}

void UIMainBgPanel::OnMoveBg(bool isMove) {
    _isMoveBg = isMove;
}

void UIMainBgPanel::OnSceneShake() {}

void UIMainBgPanel::OnUpdate() {
    if (!_isMoveBg || _bg == nullptr) return;
    platform::Rect uv = _bg->uvRect();
    float x = uv.x + kBgScrollPerSecond * platform::Time::DeltaTime();
    // Keeps only the fraction, so x stays in the range from 0 to 1 and loses no precision in a
    // long battle. From 0.98, a frame of 0.5 seconds adds 0.025, giving 1.005, which wraps to
    // 0.005.
    uv.x = x - std::floor(x);
    _bg->SetUvRect(uv);
}
