// The login half of the desktop store stand-in (LocalStoreService.h).
#include <algorithm>
#include <charconv>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "platform/assets/Settings.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Guid.h"
#include "platform/base/Log.h"
#include "platform/sdk/LocalStoreService.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/NextFrame.h"
#include "platform/tasks/Task.h"

namespace platform {
namespace {

using json = nlohmann::json;

// Reported when the setting is empty or not an integer, and the only code that comes with the
// message "ok".
constexpr int kAdmitted = 500;

// Takes its arguments by value because it runs on after the caller has returned. With a count
// below 1 it would not wait at all, so both callers raise the count to at least 1.
Task<> DeliverLater(int frames, std::function<void()> deliver) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    deliver();
}

// The whole text must be one integer in range: "500" and "-1" pass; "12x", "+5", " 5" and "" do
// not.
bool ParseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// A session file holds {"openId", "nickname"}; anything else is no session.
std::optional<StoreUser> ReadSession(const std::filesystem::path& file) {
    std::optional<std::string> text = FileSystem::ReadFileHead(file, 4096);
    // No warning here, since a first start has no session file yet.
    if (!text) return std::nullopt;
    json session = json::parse(*text, nullptr, false);
    // The order matters: the value must be known to be an object before "openId" is looked up, and
    // a string before it is read as one.
    if (session.is_discarded() || !session.is_object() || !session.contains("openId") ||
        !session["openId"].is_string() || session["openId"].get<std::string>().empty()) {
        Log::Warning("local store: the session file " + file.string() +
                     " cannot be read; nobody is logged in");
        return std::nullopt;
    }
    StoreUser user;
    user.openId = session["openId"].get<std::string>();
    user.nickname = session.value("nickname", std::string());
    return user;
}

}  // namespace

// Decides the outcome during the call and delays only its delivery. What produce changes, such as
// the user set by Login, is therefore in place before the caller gets the operation. The delivery
// holds copies and does not touch the service, so it may outlast it.
template <typename T, typename F>
Operation<T> LocalStoreService::Later(F produce) {
    CompletionSource<T> done;
    std::function<void()> deliver;
    // Taken out as it is read, so only this call fails. produce is then not run: a login failed
    // this way creates no player and writes no session.
    if (std::optional<StoreError> fail = std::exchange(_loginFaults.failNextCall, std::nullopt)) {
        deliver = [done, e = *fail]() mutable { done.SetException(e); };
    } else {
        try {
            deliver = [done, value = T(produce())]() mutable { done.SetResult(value); };
        } catch (...) {
            // A throw from produce is kept and delivered after the same latency as a result.
            deliver = [done, e = std::current_exception()]() mutable { done.SetException(e); };
        }
    }
    DeliverLater(std::max(1, _loginFaults.latencyFrames), std::move(deliver)).Forget();
    return done.GetOperation();
}

// Clearing the mark makes the next GetCurrentUser read the new file; a user already logged in
// stays until then.
void LocalStoreService::SetSessionFile(std::filesystem::path file) {
    _sessionFile = std::move(file);
    _sessionRead = false;
}

void LocalStoreService::Bootstrap(const StoreConfig& config) {
    _calls.bootstraps.push_back(config);
    // Presence only: the values are the store's business, and the token is never shown.
    const std::pair<const char*, const std::string*> required[] = {
        {"client id", &config.clientId},   {"client token", &config.clientToken},
        {"server", &config.server},        {"region", &config.region},
        {"analytics channel", &config.analyticsChannel},
    };
    for (const auto& [name, value] : required)
        if (value->empty()) Log::Warning(std::string("store: bootstrap without a ") + name);
    Log::Info("store: bootstrapped for client " + config.clientId + " in region " + config.region);
}

Operation<std::optional<StoreUser>> LocalStoreService::GetCurrentUser() {
    ++_calls.currentUserCalls;
    if (!_sessionRead && !_sessionFile.empty()) {
        // Set before reading, so a broken file is tried and warned about once, not on each call.
        _sessionRead = true;
        if (std::optional<StoreUser> cached = ReadSession(_sessionFile)) SignIn(*cached);
    }
    // Having nobody logged in is an empty result here, not an error as in GetProfile.
    return Later<std::optional<StoreUser>>([this] { return _user; });
}

Operation<StoreUser> LocalStoreService::Login() {
    ++_calls.logins;
    return Later<StoreUser>([this] {
        const std::string outcome = Settings::GetString("StoreSimLogin", "ok");
        if (outcome.rfind("store_error:", 0) == 0) {
            // Skips the 12 characters of the prefix: "store_error:7:busy" leaves "7:busy", which
            // gives code 7 and message "busy". Without a second colon the message is empty.
            const std::string rest = outcome.substr(12);
            const size_t colon = rest.find(':');
            int code = 0;
            if (!ParseInt(std::string_view(rest).substr(0, colon), code))
                Log::Warning("local store: \"StoreSimLogin\" has no integer code; 0 is used");
            throw StoreError(code, colon == std::string::npos ? std::string() : rest.substr(colon + 1));
        }
        if (outcome.rfind("error:", 0) == 0) throw std::runtime_error(outcome.substr(6));
        if (outcome != "ok")
            Log::Warning("local store: \"StoreSimLogin\" is none of ok, store_error:, error:; "
                         "the login succeeds");
        // A known player is returned as is. The session file is not read here, so GetCurrentUser
        // has to run first for a kept player to be found.
        if (_user) return *_user;
        StoreUser user;
        user.openId = Guid::NewGuid().ToString();
        user.nickname = "玩家" + user.openId.substr(0, 4);
        // Failing to keep the session only warns: the login still holds for this run.
        if (!_sessionFile.empty() &&
            !FileSystem::WriteFileAtomic(
                _sessionFile, json{{"openId", user.openId}, {"nickname", user.nickname}}.dump()))
            Log::Warning("local store: the session cannot be kept in " + _sessionFile.string());
        SignIn(user);
        return user;
    });
}

Operation<StoreProfile> LocalStoreService::GetProfile() {
    ++_calls.profiles;
    return Later<StoreProfile>([this] {
        if (!_user) throw StoreError("nobody is logged in to the store");
        return StoreProfile{_user->openId};
    });
}

void LocalStoreService::InitCompliance(const ComplianceConfig& config,
                                       ComplianceHandler handler) {
    _calls.complianceInits.push_back(config);
    _complianceHandler = std::move(handler);
}

void LocalStoreService::StartupCompliance(const std::string& userId) {
    _calls.complianceStartups.push_back(userId);
    if (!_complianceHandler) {
        Log::Warning("local store: the compliance kit starts without a result handler");
        return;
    }
    int code = kAdmitted;
    const std::string setting = Settings::GetString("StoreSimCompliance");
    if (!setting.empty() && !ParseInt(setting, code)) {
        Log::Warning("local store: \"StoreSimCompliance\" is not an integer; 500 is used");
        // Set back because the parse may have stored a leading number: "12x" leaves 12 in code.
        code = kAdmitted;
    }
    const std::string message = code == kAdmitted ? "ok" : "play time not allowed now";
    // Unlike failNextCall this fault is not used up; it holds until SetLoginFaults changes it.
    const int reports = _loginFaults.doubleComplianceReport ? 2 : 1;
    // The handler is copied into the delivery, so a later InitCompliance does not redirect a
    // report already under way.
    DeliverLater(std::max(1, _loginFaults.latencyFrames),
                 [handler = _complianceHandler, code, message, reports] {
                     for (int i = 0; i < reports; ++i) handler(code, message);
                 })
        .Forget();
}

void LocalStoreService::SetAnalyticsUser(const std::string& openId) {
    _calls.analyticsUsers.push_back(openId);
}

// Replaces the whole set, including a failure not yet used; results already scheduled keep their
// latency.
void LocalStoreService::SetLoginFaults(LoginFaults faults) {
    _loginFaults = std::move(faults);
}

}  // namespace platform
