// Stat sets for the stats tests: the shipped figure definitions, or a small set of definitions
// given as JSON text, with every process-wide store reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stats/StatDefinitions.h"
#include "platform/stats/StatSet.h"
#include "testing/PlatformFixture.h"

class StatsTestBase : public PlatformTest {
protected:
    static std::unique_ptr<platform::StatSet> Figure() {
        auto set = platform::StatSet::FromAsset("Stats/Figure");
        EXPECT_NE(set, nullptr) << "the shipped figure definitions do not load";
        return set;
    }

    static std::shared_ptr<const platform::StatDefinitions> Definitions(std::string_view json) {
        std::vector<std::string> problems;
        auto defs = platform::StatDefinitions::Parse(json, problems);
        EXPECT_TRUE(problems.empty()) << problems.front();
        return defs;
    }

    static std::unique_ptr<platform::StatSet> Make(std::string_view json) {
        return std::make_unique<platform::StatSet>(Definitions(json));
    }

    static void Set(platform::StatSet& set, std::string_view name, float value) {
        platform::Stat* stat = set.Find(name);
        ASSERT_NE(stat, nullptr) << name;
        stat->SetValue(value);
    }
};
