/*
 * Keeps the process-wide store service and gives the base class its behaviour for stores without a
 * login. The asynchronous login calls all fail through one helper, while bootstrap, compliance and
 * analytics calls do nothing. The shared pointer is filled on first request unless one was set
 * before.
 */
#include "platform/sdk/StoreService.h"

#include "platform/assets/Settings.h"
#include "platform/base/Paths.h"
#include "platform/sdk/CloudGet.h"
#include "platform/sdk/LocalStoreService.h"
#include "platform/sdk/StoreError.h"
#include "platform/tasks/CompletionSource.h"

namespace platform {
namespace {

std::shared_ptr<StoreService>& Current() {
    static std::shared_ptr<StoreService> service;
    return service;
}

// The error travels inside the operation: the call itself returns normally and the StoreError,
// with code 0, reaches whoever takes the result.
template <typename T>
Operation<T> NoLogin() {
    CompletionSource<T> done;
    done.SetException(StoreError("this store has no login"));
    return done.GetOperation();
}

}  // namespace

void StoreService::Bootstrap(const StoreConfig&) {}

Operation<std::optional<StoreUser>> StoreService::GetCurrentUser() {
    return NoLogin<std::optional<StoreUser>>();
}

Operation<StoreUser> StoreService::Login() { return NoLogin<StoreUser>(); }

Operation<StoreProfile> StoreService::GetProfile() { return NoLogin<StoreProfile>(); }

void StoreService::InitCompliance(const ComplianceConfig&, ComplianceHandler) {}

void StoreService::StartupCompliance(const std::string&) {}

void StoreService::SetAnalyticsUser(const std::string&) {}

// Builds the local service whenever the pointer is null, so also after ResetForTests or SetDefault
// with null.
std::shared_ptr<StoreService> StoreService::Default() {
    if (Current() == nullptr) {
        const std::string dir = Settings::GetString("StoreSimCloudDir");
        auto local = std::make_shared<LocalStoreService>(
            dir.empty() ? Paths::DataDir() / "cloud" : std::filesystem::path(dir), std::string());
        // The session file is set before the service is published, so no caller of Default() gets
        // it without one.
        local->SetSessionFile(Paths::DataDir() / "store_sim" / "session.json");
        Current() = std::move(local);
    }
    return Current();
}

void StoreService::SetDefault(std::shared_ptr<StoreService> service) {
    Current() = std::move(service);
}

void StoreService::ResetForTests() {
    Current().reset();
    CloudGet::ResetForTests();
}

}  // namespace platform
