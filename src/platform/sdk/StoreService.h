// The app store's service as the game uses it: the login half (bootstrap, current user, login,
// profile, the play-time compliance kit, the store analytics' user) and the cloud save. Every
// asynchronous call completes later (the login half on a later frame, the cloud half on
// whatever thread); the awaiting task resumes on the frame loop. A failure is an exception of
// the operation: a StoreError for the store's own errors (with its code), any other error else.
// The login half is main thread only. The cloud half's user is the logged-in player.
//
// Default() is the service of this run: on the desktop the local stand-in (LocalStoreService),
// made on first use, its cloud in the setting "StoreSimCloudDir" (default the data folder's
// "cloud/") and its session in the data folder. Tests replace it with SetDefault.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/CloudSaveObject.h"
#include "platform/sdk/ComplianceConfig.h"
#include "platform/sdk/StoreConfig.h"
#include "platform/sdk/StoreProfile.h"
#include "platform/sdk/StoreUser.h"
#include "platform/tasks/Operation.h"

namespace platform {

class StoreService {
public:
    // The compliance kit's report: its code (500 lets the player in) and message.
    using ComplianceHandler = std::function<void(int code, const std::string& message)>;

    virtual ~StoreService() = default;

    // The login half. A store without one (a test's cloud-only store) fails every call.
    virtual void Bootstrap(const StoreConfig& config);
    // The cached store user, or none.
    virtual Operation<std::optional<StoreUser>> GetCurrentUser();
    virtual Operation<StoreUser> Login();
    // The logged-in user's profile; fails when nobody is logged in.
    virtual Operation<StoreProfile> GetProfile();
    // The handler is called on the main thread, a frame or more after StartupCompliance.
    virtual void InitCompliance(const ComplianceConfig& config, ComplianceHandler handler);
    virtual void StartupCompliance(const std::string& userId);
    virtual void SetAnalyticsUser(const std::string& openId);

    // The current user's objects in creation order.
    virtual Operation<std::vector<CloudSaveObject>> ListCloudSaves() = 0;
    // Creates the object (no id) or updates it, with these bytes as its game file; the object
    // as the store now holds it.
    virtual Operation<CloudSaveObject> SaveCloudObject(CloudSaveObject object,
                                                       std::string gameFile) = 0;
    virtual Operation<void> DeleteCloudObject(CloudSaveObject object) = 0;

    static std::shared_ptr<StoreService> Default();
    static void SetDefault(std::shared_ptr<StoreService> service);
    static void ResetForTests();
};

}  // namespace platform
