// Base fixture of the configuration tests: core's and config's process-wide stores start clean,
// the asset root is the shipped one again after each test, and a test may point it at a fresh
// folder of its own (AssetFolder) and write resources there.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "config/ConfigReset.h"
#include "core/CoreReset.h"
#include "platform/base/Paths.h"

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        ResetConfigForTests();
    }
    void TearDown() override {
        ResetConfigForTests();
        ResetCoreForTests();
        platform::Paths::SetAssetRoot(platform::Paths::DefaultAssetRoot());
    }

    // An empty folder named after the running test, made the asset root.
    std::filesystem::path AssetFolder() {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::filesystem::path root = std::filesystem::path(::testing::TempDir()) /
                                     "kelvaro-config" /
                                     (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        platform::Paths::SetAssetRoot(root);
        return root;
    }

    // Writes text, byte for byte, to a file under the asset root.
    static void WriteAsset(const std::string& relativePath, std::string_view text) {
        std::filesystem::path file = platform::Paths::AssetRoot() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
};
