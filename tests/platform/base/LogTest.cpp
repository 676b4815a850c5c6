/*
 * Checks what a Log::Capture records: the level and text of single lines, and whole lines when
 * eight threads write at once. The capture has to exist before the first line is logged, and the
 * threads are joined before it is read.
 */
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using platform::Log;
using platform::LogLevel;

TEST(LogTest, CaptureSeesLevelsAndTexts) {
    Log::Capture log;
    Log::Info("one");
    Log::Warning("two");
    Log::Error("three");
    Log::Exception("frame", std::runtime_error("bad"));
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].text, "two");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "frame: bad"));
    // An exception is logged as an error too, so "three" and "frame: bad" make 2.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(LogTest, LinesFromManyThreadsArriveWhole) {
    Log::Capture log;
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i) + " end");
            }
        });
    }
    for (auto& th : threads) th.join();
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
    std::vector<int> next(kThreads, 0);
    for (const auto& l : lines) {
        int t = 0;
        int i = 0;
        ASSERT_EQ(std::sscanf(l.text.c_str(), "thread %d line %d end", &t, &i), 2) << l.text;
        // `next[t]` is the line number expected from thread t, so lines of different threads may
        // mix freely.
        EXPECT_EQ(i, next[t]++);  // each thread's lines in its own order
    }
}

}  // namespace
