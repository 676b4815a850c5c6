// Runs the game's executable as a player starts it, for tests of whole runs: the arguments as
// given, this process's environment (a window test's display included), standard output kept,
// standard error kept apart, and the child's peak resident memory from the kernel (the autoplay
// benchmark's figure). Blocks until the child exits; no time limit here (ctest's applies).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

struct KelvaroResult {
    // The exit code; -1 when the child did not exit normally (a signal) or did not start.
    int exitCode = -1;
    std::string out;
    std::string err;
    long peakRssKb = 0;
};

inline KelvaroResult RunKelvaro(const std::string& executable,
                                const std::vector<std::string>& args) {
    KelvaroResult result;
    int outPipe[2], errPipe[2];
    if (::pipe(outPipe) != 0)
        return result;
    if (::pipe(errPipe) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    std::string exe = executable;
    argv.push_back(exe.data());
    for (std::string& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (spawned == 0) {
        // Both pipes drained together, so a chatty stderr cannot block the child.
        pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
        std::string* sinks[2] = {&result.out, &result.err};
        int open = 2;
        while (open > 0 && ::poll(fds, 2, -1) > 0) {
            for (int i = 0; i < 2; ++i) {
                if (fds[i].fd < 0 || fds[i].revents == 0)
                    continue;
                char buffer[4096];
                const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    sinks[i]->append(buffer, static_cast<size_t>(n));
                } else {
                    fds[i].fd = -1;
                    --open;
                }
            }
        }
        int status = 0;
        rusage usage{};
        ::wait4(pid, &status, 0, &usage);
        result.peakRssKb = usage.ru_maxrss;
        if (WIFEXITED(status))
            result.exitCode = WEXITSTATUS(status);
    }
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    return result;
}
