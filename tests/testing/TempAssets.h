// A scratch asset root for one test: the asset root points at a fresh folder while the object
// lives (files written with Write), and back at the previous root after. Copy brings a resource
// file of the shipped assets along.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/Paths.h"

class TempAssets {
public:
    TempAssets() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _dir = std::filesystem::temp_directory_path() /
               ("kelvaro-assets-" + std::to_string(::getpid()) + "-" + info->test_suite_name() +
                "-" + info->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        _shipped = platform::Paths::AssetRoot();
        platform::Paths::SetAssetRoot(_dir);
    }
    ~TempAssets() {
        platform::Paths::SetAssetRoot(_shipped);
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::path p = _dir / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    void Copy(const std::string& relative) const {
        std::filesystem::path to = _dir / relative;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(_shipped / relative, to,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const std::filesystem::path& Dir() const { return _dir; }

private:
    std::filesystem::path _dir;
    std::filesystem::path _shipped;
};
