// A scripted player with a data folder and a save log is killed at a moment the parent draws
// from the trial's seed: once the parent has counted a drawn number of logged saves, and after
// a drawn busy spin of 0 to 20 ms. The restarted player must load the last logged save or a
// later one (never an older or a torn one), with the logged digest when it is the same save,
// play on and end normally with no fewer genealogy records than the save it loaded. A SIGTERM
// instead must shut the game down cleanly: it exits by itself after its quit save.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SavedRun.h"
#include "platform/base/FileSystem.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace SavedRun;

// A child running the game, killed and reaped if the test leaves early.
class Child {
public:
    Child(const std::vector<std::string>& args, const fs::path& output) {
        std::vector<std::string> all{KELVARO_EXECUTABLE};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string out = output.string();
        const pid_t parent = ::getpid();
        _pid = ::fork();
        if (_pid != 0)
            return;
        // Only async-signal-safe calls until exec: the parent may run threads.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ~Child() {
        if (_pid > 0 && !_reaped) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Pid() const { return _pid; }
    // Whether it has ended, without waiting; its wait status then.
    bool Ended() {
        if (!_reaped && ::waitpid(_pid, &_status, WNOHANG) == _pid)
            _reaped = true;
        return _reaped;
    }
    int Wait() {
        if (!_reaped && ::waitpid(_pid, &_status, 0) == _pid)
            _reaped = true;
        return _status;
    }

private:
    pid_t _pid = -1;
    int _status = 0;
    bool _reaped = false;
};

std::string Describe(int status) {
    if (WIFEXITED(status))
        return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

struct Plan {
    int trial = 0;
    uint64_t seed = 0;
    int64_t saves = 1;       // logged saves the parent counts before the spin
    int64_t spinMicros = 0;  // 0 to 20 ms
    int signal = SIGKILL;
    bool toTheEnd = false;  // the restart plays its runs out, else it stops after one save
};

// The draws of one trial, from its number alone; `term` sends SIGTERM instead of SIGKILL.
Plan PlanOf(int trial, bool term, int64_t maxSaves, bool toTheEnd) {
    std::mt19937_64 draw(0x6b696c6cULL + static_cast<uint64_t>(trial));
    Plan plan;
    plan.trial = trial;
    plan.seed = 1 + draw() % 1000;
    plan.saves = 1 + static_cast<int64_t>(draw() % static_cast<uint64_t>(maxSaves));
    plan.spinMicros = static_cast<int64_t>(draw() % 20001);
    plan.signal = term ? SIGTERM : SIGKILL;
    plan.toTheEnd = toTheEnd;
    return plan;
}

std::string Text(const fs::path& file) {
    return platform::FileSystem::ReadFile(file).value_or("(none)");
}

// The last "records <n>" of the run lines in a player's output; -1 without one.
int64_t LastRunRecords(const std::string& output) {
    int64_t records = -1;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("run ", 0) != 0)
            continue;
        const size_t at = line.find(" records ");
        if (at != std::string::npos)
            records = std::stoll(line.substr(at + 9));
    }
    return records;
}

// Runs one trial in its own folder; what went wrong, or nothing.
std::optional<std::string> RunTrial(const fs::path& dir, const Plan& plan) {
    const std::string name = "trial " + std::to_string(plan.trial) + " (seed " +
                             std::to_string(plan.seed) + ", " + std::to_string(plan.saves) +
                             " saves, " + std::to_string(plan.spinMicros) + " us, " +
                             (plan.signal == SIGKILL ? "SIGKILL" : "SIGTERM") + "): ";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path data = dir / "data";
    const fs::path firstLog = dir / "first.log";
    const fs::path againLog = dir / "again.log";
    std::ofstream(firstLog).close();  // there to be watched before the player starts

    const std::vector<std::string> common{"--autoplay", "--headless", "--seed",
                                          std::to_string(plan.seed), "--runs", "3",
                                          "--data-dir", data.string()};
    std::vector<std::string> firstArgs = common;
    firstArgs.insert(firstArgs.end(), {"--save-log", firstLog.string()});

    std::vector<LogLine> lines;
    {
        const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (watch < 0 || ::inotify_add_watch(watch, firstLog.c_str(), IN_MODIFY) < 0)
            return name + "the save log cannot be watched";
        Child first(firstArgs, dir / "first.out");
        const Clock::time_point limit = Clock::now() + std::chrono::minutes(10);
        bool ended = false;
        for (;;) {
            lines = ReadLog(firstLog);
            if (CountSaves(lines) >= plan.saves)
                break;
            if (first.Ended()) {
                ended = true;  // it finished its runs first: the kill comes too late to matter
                break;
            }
            if (Clock::now() > limit) {
                ::close(watch);
                return name + "the player logged " + std::to_string(CountSaves(lines)) +
                       " saves in 10 minutes\n" + Text(dir / "first.out");
            }
            pollfd wake{watch, POLLIN, 0};
            ::poll(&wake, 1, 100);  // woken by the next line, or to look at the child again
            char drain[4096];
            while (::read(watch, drain, sizeof drain) > 0) {
            }
        }
        ::close(watch);
        if (!ended) {
            const Clock::time_point until = Clock::now() + std::chrono::microseconds(plan.spinMicros);
            while (Clock::now() < until) {
            }
            ::kill(first.Pid(), plan.signal);
        }
        const int status = first.Wait();
        const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if ((ended || plan.signal == SIGTERM) && !clean)
            return name + "the first player ended with " + Describe(status) + "\n" +
                   Text(dir / "first.out");
        if (!ended && plan.signal == SIGKILL && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
            return name + "the first player was not killed: " + Describe(status);
    }
    lines = ReadLog(firstLog);
    if (lines.empty() || lines.front().kind != "load" || lines.front().counter != 0)
        return name + "the first log does not open with the fresh profile's load\n" + Text(firstLog);
    const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                   [](const LogLine& l) { return l.kind == "save"; });
    if (last == lines.rend())
        return name + "no save was logged before the kill";
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i].kind != "save" || lines[i].counter <= lines[i - 1].counter)
            return name + "the first log's saves do not climb\n" + Text(firstLog);
    const int64_t recordsAtKill = RecordsInSave(data);
    if (recordsAtKill < 0)
        return name + "the killed player left no readable save file";

    std::vector<std::string> againArgs = common;
    againArgs.insert(againArgs.end(), {"--save-log", againLog.string()});
    if (!plan.toTheEnd)
        againArgs.insert(againArgs.end(), {"--stop-after-saves", "1"});
    Child again(againArgs, dir / "again.out");
    const int status = again.Wait();
    const std::string againOut = Text(dir / "again.out");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return name + "the restarted player ended with " + Describe(status) + "\n" + againOut;

    const std::vector<LogLine> restarted = ReadLog(againLog);
    if (restarted.empty() || restarted.front().kind != "load")
        return name + "the restarted player logged no load\n" + Text(againLog);
    const LogLine& load = restarted.front();
    if (load.counter < last->counter)
        return name + "the restart loaded save " + std::to_string(load.counter) +
               ", older than the last logged save " + std::to_string(last->counter);
    if (load.counter == last->counter && load.digest != last->digest)
        return name + "save " + std::to_string(load.counter) +
               " was loaded with another digest than the one logged\n" + Text(firstLog) +
               Text(againLog);
    if (CountSaves(restarted) < 1)
        return name + "the restarted player saved nothing\n" + againOut;
    const int64_t recordsAtEnd = RecordsInSave(data);
    if (recordsAtEnd < recordsAtKill)
        return name + "the genealogy went from " + std::to_string(recordsAtKill) + " to " +
               std::to_string(recordsAtEnd) + " records";
    if (plan.toTheEnd && LastRunRecords(againOut) < recordsAtKill)
        return name + "the restarted player's last run shows fewer records than the save it "
                      "loaded (" + std::to_string(recordsAtKill) + ")\n" + againOut;
    std::printf("%slast logged save %lld, loaded %lld, records %lld then %lld\n", name.c_str(),
                static_cast<long long>(last->counter), static_cast<long long>(load.counter),
                static_cast<long long>(recordsAtKill), static_cast<long long>(recordsAtEnd));
    return std::nullopt;
}

fs::path TrialsFolder() {
    const char* tmp = std::getenv("TMPDIR");
    return fs::path(tmp != nullptr ? tmp : "/tmp") / "kill-restart";
}

class KillRestartTest : public ::testing::TestWithParam<int> {};

// Two kills and one SIGTERM; each restart stops after its first save.
TEST_P(KillRestartTest, TheRestartLoadsTheLastLoggedSaveOrALaterOne) {
    const int trial = GetParam();
    const Plan plan = PlanOf(trial, trial == 2, 6, false);
    const std::optional<std::string> failure =
        RunTrial(TrialsFolder() / std::to_string(trial), plan);
    EXPECT_FALSE(failure) << *failure;
}

INSTANTIATE_TEST_SUITE_P(Trials, KillRestartTest, ::testing::Values(0, 1, 2));

// A hundred trials, eight at a time, SIGTERM in ten of them; each restart plays to the end.
// Three runs log about 30 saves: the kill comes after at most 24, so few players end first.
TEST(KillRestartAcceptanceTest, DISABLED_AHundredTrialsEightAtATime) {
    constexpr int kTrials = 100;
    constexpr int kAtATime = 8;
    std::vector<std::optional<std::string>> failures(kTrials);
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kAtATime; ++w) {
        workers.emplace_back([&] {
            for (int trial = next++; trial < kTrials; trial = next++) {
                const Plan plan = PlanOf(trial, trial % 10 == 9, 24, true);
                failures[static_cast<size_t>(trial)] =
                    RunTrial(TrialsFolder() / std::to_string(trial), plan);
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    for (const std::optional<std::string>& failure : failures)
        EXPECT_FALSE(failure) << *failure;
}

}  // namespace
