// A private X server for tests that open a real window: Xvfb started on a free display number,
// stopped with the object. Ok() is false when Xvfb is not installed or did not start, so the
// test can skip, unless DisplayRequired() (KELVARO_REQUIRE_DISPLAY=1, which scripts/test sets):
// then the test must fail. Tests never use a display the developer happens to have.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

class XvfbServer {
public:
    XvfbServer() {
        std::string program = Find();
        if (program.empty())
            return;
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {program,       "-displayfd", fd,    "-screen", "0",
                                         "720x1280x24", "-nolisten",  "tcp", "-noreset"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        _pid = ::fork();
        if (_pid == 0) {
            // The server goes when the test goes, also when the test is killed.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            int devNull = ::open("/dev/null", O_WRONLY);
            ::dup2(devNull, 1);
            ::dup2(devNull, 2);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        if (_pid < 0) {
            ::close(fds[0]);
            return;
        }
        // Xvfb writes its display number once it accepts connections; a server that dies closes
        // the pipe. The bound only guards against a hung server.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (::poll(&p, 1, 30000) > 0) {
            char c = 0;
            if (::read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        ::close(fds[0]);
        if (!number.empty())
            _display = ":" + number;
    }

    ~XvfbServer() {
        if (_pid > 0) {
            ::kill(_pid, SIGTERM);
            int status = 0;
            ::waitpid(_pid, &status, 0);
        }
    }

    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool Ok() const { return !_display.empty(); }
    static bool DisplayRequired() {
        const char* required = std::getenv("KELVARO_REQUIRE_DISPLAY");
        return required != nullptr && std::string(required) == "1";
    }
    const std::string& Display() const { return _display; }

private:
    static std::string Find() {
        const char* path = std::getenv("PATH");
        std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
        size_t start = 0;
        while (start <= dirs.size()) {
            size_t end = dirs.find(':', start);
            if (end == std::string::npos)
                end = dirs.size();
            std::filesystem::path candidate =
                std::filesystem::path(dirs.substr(start, end - start)) / "Xvfb";
            if (::access(candidate.c_str(), X_OK) == 0)
                return candidate.string();
            start = end + 1;
        }
        return {};
    }

    pid_t _pid = -1;
    std::string _display;
};
