// The app store's service as the game uses it: its cloud save (this half; the login comes
// later). Every call completes later, on whatever thread; the awaiting task resumes on the
// frame loop. A failure is an exception of the operation (StoreError).
//
// Default() is the service of this run: on the desktop the local stand-in (LocalStoreService),
// made on first use from the settings "StoreSimCloudDir" (default the data folder's "cloud/")
// and "StoreSimUser" ("local"). Tests replace it with SetDefault.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/CloudSaveObject.h"
#include "platform/tasks/Operation.h"

namespace platform {

class StoreService {
public:
    virtual ~StoreService() = default;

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
