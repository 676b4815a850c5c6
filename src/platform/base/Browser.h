// Opening a web page in the system's browser. Only an https:// address with a host and without
// spaces or control characters is opened; anything else (file:, javascript:, a bare word) is
// refused with a warning. An opened address is recorded, and logged by its host only (the rest
// may carry invitation keys). Headless nothing is launched; a window's front end installs the
// launcher that hands the address to the system (SetLauncher). Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Browser {
public:
    using Launcher = std::function<void(const std::string& url)>;

    // True when the address was accepted (and launched, where a launcher is installed).
    static bool OpenUrl(std::string_view url);
    // The host of an acceptable address; empty when the address would be refused.
    static std::string AcceptedHost(std::string_view url);
    // Every accepted address, in order.
    static const std::vector<std::string>& Opened();

    // Null: accepted addresses are only recorded.
    static void SetLauncher(Launcher launcher);
    static void ResetForTests();
};

}  // namespace platform
