// The desktop stand-in of the store: its login half and its cloud save. Nothing leaves the
// machine.
//
// Login half (main thread; every result on a later frame, after the latency in frames): the
// session is a small file (SetSessionFile; none: kept in memory only). The first login makes a
// local player whose open id is a new UUID and keeps it there, so later starts find it as the
// current user. Outcomes by setting: "StoreSimLogin" is "ok" (default),
// "store_error:<code>:<message>" (the login fails with the store's error) or "error:<message>"
// (any other error); "StoreSimCompliance" is the compliance kit's code (default 500, which lets
// the player in). Tests also fail the next login-half call, add latency, and have the kit report
// twice; bootstraps, inits, startups and analytics users are recorded. The client token is
// checked for presence like every other bootstrap value and never logged.
//
// Cloud save: its user is the logged-in player (or the user given at construction). Per user, a folder
// holds an index of the user's objects (written atomically) and their game files as immutable
// blobs named by their SHA-256, and a small HTTP server of its own on 127.0.0.1 (a port the
// system picks) serves each object's game file. The server answers GET only, only for a blob
// that its user's index names, and only under a random token made for this run. Folders of
// several installs may be one (the user names the sub-folder).
//
// Every call runs as a background job and completes later. Tests inject failed calls, a
// latency, and replies of the server that fail, break off, stall or send more than asked.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/StoreError.h"
#include "platform/sdk/StoreService.h"

namespace platform {

class LocalStoreService : public StoreService {
public:
    enum class ServerReply { Normal, ErrorStatus, BreakOff, Stall, Oversend };
    struct Faults {
        bool failList = false;
        bool failSave = false;
        bool failDelete = false;
        std::chrono::milliseconds latency{0};  // before each call completes
        ServerReply reply = ServerReply::Normal;
    };
    struct LoginFaults {
        // The next call of GetCurrentUser, Login or GetProfile fails with this (consumed).
        std::optional<StoreError> failNextCall;
        // Frames before a login-half result arrives (at least 1).
        int latencyFrames = 1;
        // The compliance kit reports its result twice.
        bool doubleComplianceReport = false;
    };
    struct LoginCalls {
        std::vector<StoreConfig> bootstraps;
        int currentUserCalls = 0;
        int logins = 0;
        int profiles = 0;
        std::vector<ComplianceConfig> complianceInits;
        std::vector<std::string> complianceStartups;
        std::vector<std::string> analyticsUsers;
    };

    // The cloud of that user (a tests' stand-in: logged in from the start). A user name other
    // than letters, digits, '_' and '-' (at most 64) is refused for "local"; the empty name is
    // nobody, until a login.
    LocalStoreService(std::filesystem::path folder, std::string user);
    ~LocalStoreService() override;

    // Where the session is kept; read at the next current-user call.
    void SetSessionFile(std::filesystem::path file);

    void Bootstrap(const StoreConfig& config) override;
    Operation<std::optional<StoreUser>> GetCurrentUser() override;
    Operation<StoreUser> Login() override;
    Operation<StoreProfile> GetProfile() override;
    void InitCompliance(const ComplianceConfig& config, ComplianceHandler handler) override;
    void StartupCompliance(const std::string& userId) override;
    void SetAnalyticsUser(const std::string& openId) override;

    void SetLoginFaults(LoginFaults faults);
    const LoginCalls& Calls() const { return _calls; }

    Operation<std::vector<CloudSaveObject>> ListCloudSaves() override;
    Operation<CloudSaveObject> SaveCloudObject(CloudSaveObject object,
                                               std::string gameFile) override;
    Operation<void> DeleteCloudObject(CloudSaveObject object) override;

    void SetFaults(Faults faults);
    // The cloud folder of the current user.
    std::filesystem::path UserFolder() const;
    // "http://127.0.0.1:<port>", starting the server when it is not running.
    std::string Origin();

    struct Shared;

private:
    // The logged-in user, also the cloud's from now on.
    void SignIn(const StoreUser& user);
    // Delivers the outcome after the latency, or the injected failure.
    template <typename T, typename F>
    Operation<T> Later(F produce);

    std::shared_ptr<Shared> _shared;
    std::filesystem::path _sessionFile;
    std::optional<StoreUser> _user;
    bool _sessionRead = false;
    LoginFaults _loginFaults;
    LoginCalls _calls;
    ComplianceHandler _complianceHandler;
};

}  // namespace platform
