// The title panel (MainBg, Background layer, no black background), the first screen the
// start-up opens and never closed: it bootstraps the store, logs the player in, runs the store's
// play-time compliance check, and only on the answer 500 loads the save and routes the player:
// to the main menu once the prologue is done (Newbie), else to the prologue.
//
// - One login flow at a time: "BGFull" (the tap that runs the flow again) is hidden while one
//   runs, taps then and a second compliance report are ignored, and EnterGame runs once at a
//   time. Every step of the flow is guarded: a failure logs "loginExp" and its message (and,
//   for the store's own error, its code) and offers "BGFull"; any code but 500 offers it too.
// - A failed load shows "NetErrorTips", whose "BtnRetry" loads again without a new login. A
//   load that found only unreadable files tells the player so (the save system's message) and
//   routes on as a fresh player once confirmed.
// - The backdrop "Bg" is a raw image whose art tiles sideways: while the battle's OnMoveBg flag
//   is on, its uv rectangle scrolls and wraps. OnSceneShake leaves it still.
// - Logs name the player by open id alone; the store token is never logged.
#pragma once

#include <memory>
#include <string>

#include "platform/sdk/StoreService.h"
#include "platform/tasks/Task.h"
#include "ui/UIBasePanel.h"

class UIButtonComp;
class UIRawImageComp;

class UIMainBgPanel : public UIBasePanel<> {
public:
    // The backdrop's scroll in uv widths per second while OnMoveBg is on.
    static constexpr float kBgScrollPerSecond = 0.05f;

    platform::Task<> StartStoreLogin();
    void StartPlayTimeCheck(std::string id);
    platform::Task<> EnterGame();
    void OnClickBtnEnter();
    void OnClickRetry();

protected:
    bool IsBlackBg() const override { return false; }
    void InitProperties() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    platform::Task<> RunLogin();
    void OnComplianceResult(int code, const std::string& message);
    void FailLogin();
    void Route();
    void OnMoveBg(bool isMove);
    void OnSceneShake();
    void OnUpdate();

    std::shared_ptr<platform::StoreService> _store;
    UIRawImageComp* _bg = nullptr;
    UIButtonComp* _bgFull = nullptr;
    platform::WeakRef<platform::GameObject> _netErrorTips;
    std::string _openId;
    bool _loginRunning = false;
    bool _awaitingCompliance = false;
    bool _enterRunning = false;
    bool _corruptNoticeShown = false;
    bool _isMoveBg = false;
};
