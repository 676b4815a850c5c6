#include "platform/sdk/StoreService.h"

#include "platform/assets/Settings.h"
#include "platform/base/Paths.h"
#include "platform/sdk/CloudGet.h"
#include "platform/sdk/LocalStoreService.h"

namespace platform {
namespace {

std::shared_ptr<StoreService>& Current() {
    static std::shared_ptr<StoreService> service;
    return service;
}

}  // namespace

std::shared_ptr<StoreService> StoreService::Default() {
    if (Current() == nullptr) {
        const std::string dir = Settings::GetString("StoreSimCloudDir");
        Current() = std::make_shared<LocalStoreService>(
            dir.empty() ? Paths::DataDir() / "cloud" : std::filesystem::path(dir),
            Settings::GetString("StoreSimUser", "local"));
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
