// Which addresses the browser opens: https with a host, nothing with a space or a control
// character, never another scheme; what is opened is recorded and logged by host alone.
#include "platform/base/Browser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;

class BrowserTest : public PlatformTest {};

TEST_F(BrowserTest, OnlyHttpsWithAHostAndNoBlanksIsOpened) {
    struct Case {
        const char* url;
        const char* host;  // empty: refused
    };
    const Case cases[] = {
        {"https://qm.example.com/join?k=abc", "qm.example.com"},
        {"HTTPS://Example.com", "Example.com"},
        {"https://example.com:8443#x", "example.com:8443"},
        {"http://example.com/", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"https://", ""},
        {"https:///path", ""},
        {"https://exa mple.com", ""},
        {"https://example.com/\n--flag", ""},
        {"https://example.com/\x7f", ""},
        {"", ""},
    };
    std::vector<std::string> launched;
    Browser::SetLauncher([&](const std::string& url) { launched.push_back(url); });
    std::vector<std::string> accepted;
    for (const Case& c : cases) {
        // A fresh capture for each address keeps the warning count below to this one case.
        Log::Capture log;
        const bool opened = Browser::OpenUrl(c.url);
        // An empty host in the table marks a refusal, so its first character gives the expected
        // result.
        EXPECT_EQ(opened, c.host[0] != '\0') << c.url;
        EXPECT_EQ(Browser::AcceptedHost(c.url), c.host) << c.url;
        if (opened) {
            accepted.push_back(c.url);
            EXPECT_TRUE(log.Contains(LogLevel::Info, c.host)) << c.url;
        } else {
            EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.url;
        }
    }
    // Three of the twelve addresses pass, and both lists must hold them unchanged and in the order
    // they were opened.
    EXPECT_EQ(Browser::Opened(), accepted);
    EXPECT_EQ(launched, accepted);
}

TEST_F(BrowserTest, TheLogNamesTheHostButNotThePathOrQuery) {
    Log::Capture log;
    // The open has to succeed first: with nothing logged, the two checks for absent text would
    // pass without proving anything.
    ASSERT_TRUE(Browser::OpenUrl("https://chat.example/join?key=K3yK3yK3y"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "K3yK3yK3y"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "/join"));
}

}  // namespace
