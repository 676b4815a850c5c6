/*
 * Checks an address, records it and hands it to the installed launcher, if there is one.
 * AcceptedHost decides: an empty host means refusal, and OpenUrl then records nothing. The record
 * and the launcher share one state object.
 */
#include "platform/base/Browser.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace platform {
namespace {

struct BrowserState {
    std::vector<std::string> opened;
    Browser::Launcher launcher;
};

BrowserState& State() {
    static BrowserState state;
    return state;
}

// Only the text is lowered, and only its ASCII letters, so the prefix must be given in lower case.
bool IsLowerPrefix(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::string Browser::AcceptedHost(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (!IsLowerPrefix(url, kScheme)) return {};
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes above 0x7f would be negative and pass for control characters
        // without this cast.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    if (!clean) return {};
    std::string_view rest = url.substr(kScheme.size());
    // The host runs to the first of these characters or to the end, with its case and any port
    // kept; it is empty when one of them follows the scheme directly.
    return std::string(rest.substr(0, rest.find_first_of("/?#")));
}

bool Browser::OpenUrl(std::string_view url) {
    const std::string host = AcceptedHost(url);
    if (host.empty()) {
        Log::Warning("OpenUrl: refused an address that is not https:// with a host");
        return false;
    }
    BrowserState& s = State();
    s.opened.emplace_back(url);
    Log::Info("OpenUrl: a page on " + host);
    // True is returned even without a launcher: it means the address was accepted, not that a page
    // was shown.
    if (s.launcher) s.launcher(s.opened.back());
    return true;
}

const std::vector<std::string>& Browser::Opened() { return State().opened; }

void Browser::SetLauncher(Launcher launcher) { State().launcher = std::move(launcher); }

// Clears the launcher along with the record, so a test must install its own again.
void Browser::ResetForTests() { State() = BrowserState(); }

}  // namespace platform
