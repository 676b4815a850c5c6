// The desktop stand-in of the store's cloud save. Nothing leaves the machine: per user, a folder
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
#include <string>
#include <vector>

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

    // A user name other than letters, digits, '_' and '-' (at most 64) is refused for "local".
    LocalStoreService(std::filesystem::path folder, std::string user);
    ~LocalStoreService() override;

    Operation<std::vector<CloudSaveObject>> ListCloudSaves() override;
    Operation<CloudSaveObject> SaveCloudObject(CloudSaveObject object,
                                               std::string gameFile) override;
    Operation<void> DeleteCloudObject(CloudSaveObject object) override;

    void SetFaults(Faults faults);
    const std::filesystem::path& UserFolder() const;
    // "http://127.0.0.1:<port>", starting the server when it is not running.
    std::string Origin();

    struct Shared;

private:
    std::shared_ptr<Shared> _shared;
};

}  // namespace platform
