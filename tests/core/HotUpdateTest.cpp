// The asset system's start against a real update server on 127.0.0.1: the version request, the
// manifest, the download, and what the game loads afterwards. Frames are stepped by hand; between
// frames the test waits for the background requests to finish (bounded by a frame count).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/AssetSystem.h"
#include "core/LocalUpdateServer.h"
#include "platform/assets/Settings.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/PlayerPrefs.h"
#include "platform/base/Sha256Digest.h"
#include "platform/packages/AssetPackages.h"
#include "platform/packages/ModelAsset.h"
#include "platform/scene/Time.h"
#include "platform/tasks/BackgroundWork.h"
#include "platform/tasks/TaskScheduler.h"
#include "testing/CoreFixture.h"

namespace {

namespace fs = std::filesystem;
using platform::Log;
using platform::LogLevel;
using platform::PlayerPrefs;

// A PNG as far as the engine reads one headless (signature and size), plus bytes that make each
// file distinct.
std::string Png(uint32_t w, uint32_t h, const std::string& tag) {
    std::string s = "\x89PNG\r\n\x1A\n";
    auto be = [&](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            s += static_cast<char>((v >> shift) & 0xFF);
    };
    be(13);
    s += "IHDR";
    be(w);
    be(h);
    s += std::string("\x08\x06\x00\x00\x00", 5);
    s += std::string(4, '\0');
    return s + tag;
}

struct File {
    std::string location;
    std::string type;
    std::string file;
    std::string bytes;
};

nlohmann::json Manifest(int version, const std::vector<File>& files) {
    nlohmann::json assets = nlohmann::json::array();
    for (const File& f : files) {
        assets.push_back({{"location", f.location},
                          {"type", f.type},
                          {"file", f.file},
                          {"size", f.bytes.size()},
                          {"sha256", platform::Sha256Hex(f.bytes)}});
    }
    return {{"version", version}, {"assets", assets}};
}

const File kShippedIcon{"UI/Common/Nothing", "sprite", "UI/Common/Nothing.png",
                        Png(8, 8, "shipped")};
const File kShippedCard{"UI/Card/c1", "sprite", "UI/Card/c1.png", Png(16, 16, "card")};
const File kShippedTexture{"UI/Skill/Tex", "texture", "UI/Skill/Tex.png", Png(4, 4, "texture")};

class HotUpdateTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        _savedRoot = platform::Paths::AssetRoot();
        _root = fs::temp_directory_path() /
                ("kelvaro-hot-update-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_root);
        platform::Paths::SetAssetRoot(_root);
        Ship({kShippedIcon, kShippedCard, kShippedTexture});
        _server = std::make_unique<LocalUpdateServer>();
        platform::Settings::SetOverride(AssetSystem::kUpdateServerSetting, _server->Address());
    }
    void TearDown() override {
        _system.reset();
        _server.reset();
        CoreTest::TearDown();
        platform::Paths::SetAssetRoot(_savedRoot);
        fs::remove_all(_root);
    }

    void Ship(const std::vector<File>& files) {
        for (const File& f : files)
            Write(_root / "GameRes" / f.file, f.bytes);
        Write(_root / "GameRes" / "PackageManifest.json", Manifest(1, files).dump());
    }
    static void Write(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // The server's current version and its manifest; the files are served at their paths.
    void Publish(int version, const std::vector<File>& files, bool serveFiles = true) {
        _server->Serve("PackageVersion.txt", std::to_string(version) + "\n");
        _server->Serve("PackageManifest_" + std::to_string(version) + ".json",
                       Manifest(version, files).dump());
        if (serveFiles) {
            for (const File& f : files)
                _server->Serve(f.file, f.bytes);
        }
    }

    // The system as the start-up adds it: its start, then its asynchronous start, which begins
    // the update.
    void Start() {
        _system = std::make_unique<AssetSystem>();
        _system->StartSystem();
        platform::Task<> start = _system->StartSystemAsync();
        ASSERT_TRUE(start.IsCompleted());
    }

    // Steps frames until the update task has ended; false when it is still running after
    // `frames` frames.
    bool RunUpdate(int frames = 200) {
        for (int i = 0; i < frames; ++i) {
            platform::BackgroundWork::WaitIdle(std::chrono::seconds(30));
            if (platform::TaskScheduler::DetachedCount() == 0 &&
                platform::BackgroundWork::RunningCount() == 0) {
                return true;
            }
            StepFrames(1);
        }
        return false;
    }

    // A later start of the game: the packages are opened again from the same data folder.
    void Restart() {
        _system.reset();
        platform::AssetPackages::ResetForTests();
        Start();
    }

    static std::string StaticVersion() {
        return PlayerPrefs::GetString("STATIC_VERSION", "absent");
    }

    std::shared_ptr<const platform::Sprite> Sprite(const std::string& location) {
        return _system->LoadAssetSync<platform::Sprite>(location);
    }

    // The names of the files in the package cache, temporary ones included.
    static std::vector<std::string> CachedFiles() {
        std::vector<std::string> names;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(platform::AssetPackages::CacheFolder(), ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file()) names.push_back(it->path().generic_string());
        }
        return names;
    }

    fs::path _root;
    fs::path _savedRoot;
    std::unique_ptr<LocalUpdateServer> _server;
    std::unique_ptr<AssetSystem> _system;
};

TEST_F(HotUpdateTest, WithoutAnUpdateServerTheUpdateIsSkippedWithOneLine) {
    platform::Settings::SetOverride(AssetSystem::kUpdateServerSetting, "");
    Log::Capture log;
    Start();
    EXPECT_TRUE(RunUpdate(1));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Hot update skipped"));
    EXPECT_EQ(_server->AllRequests(), 0);
    EXPECT_EQ(StaticVersion(), "absent");
    EXPECT_NE(Sprite("UI/Common/Nothing"), nullptr);  // the shipped copy
}

TEST_F(HotUpdateTest, FramesRunWhileTheVersionRequestWaits) {
    Publish(5, {kShippedIcon, kShippedCard, kShippedTexture});
    _server->Hold("PackageVersion.txt");
    Log::Capture log;
    Start();
    const int64_t before = platform::Time::FrameCount();
    StepFrames(30);
    EXPECT_EQ(platform::Time::FrameCount(), before + 30);
    EXPECT_EQ(platform::TaskScheduler::DetachedCount(), 1u);  // the update still waits
    EXPECT_NE(Sprite("UI/Common/Nothing"), nullptr);          // loads do not wait for it
    EXPECT_EQ(StaticVersion(), "absent");

    _server->Release();
    ASSERT_TRUE(RunUpdate());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Update resource Version : 5"));
    EXPECT_EQ(StaticVersion(), "5");
}

TEST_F(HotUpdateTest, AFailedVersionRequestLogsItsErrorAndStops) {
    _server->Fail("PackageVersion.txt", 500);
    PlayerPrefs::SetString("STATIC_VERSION", "3");
    Log::Capture log;
    Start();
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Failed to request the package version: the server answered 500"));
    EXPECT_EQ(log.Count(LogLevel::Info), 0);
    EXPECT_EQ(_server->AllRequests(), 1);  // no manifest, no files
    EXPECT_EQ(StaticVersion(), "3");
}

TEST_F(HotUpdateTest, AFailedManifestUpdateLogsItsErrorAndFetchesNothing) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        const char* error;
    };
    const Case cases[] = {
        {"missing", 404, "", "the server answered 404"},
        {"not a manifest", 200, "{\"version\": 7}", "the manifest has no asset list"},
        {"another version", 200, Manifest(6, {kShippedIcon}).dump(), "the server sent version 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        _server->Serve("PackageVersion.txt", "7");
        if (c.status == 200) {
            _server->Serve("PackageManifest_7.json", c.body);
        } else {
            _server->Fail("PackageManifest_7.json", c.status);
        }
        Log::Capture log;
        Restart();
        ASSERT_TRUE(RunUpdate());
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Update resource Version : 7"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(
            LogLevel::Error,
            std::string("Failed to update the package manifest to version 7: ") + c.error));
        EXPECT_EQ(StaticVersion(), "absent");
    }
    EXPECT_EQ(_server->Requests(kShippedIcon.file), 0);
}

TEST_F(HotUpdateTest, NothingToFetchStoresTheVersion) {
    Publish(5, {kShippedIcon, kShippedCard, kShippedTexture});
    Log::Capture log;
    Start();
    ASSERT_TRUE(RunUpdate());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Update resource Version : 5"));
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    EXPECT_EQ(_server->AllRequests(), 2);  // version and manifest only
    EXPECT_EQ(StaticVersion(), "5");
}

TEST_F(HotUpdateTest, ADownloadedFileIsUsedNowAndAtTheNextStart) {
    const File newIcon{"UI/Common/Nothing", "sprite", "v6/nothing.png", Png(32, 32, "new icon")};
    const File newCard{"UI/Card/c2", "sprite", "v6/c2.png", Png(24, 24, "new card")};
    const File model{"MLAgentModel/PlayerFighter", "model", "v6/fighter.bytes", "weights"};
    Publish(6, {newIcon, kShippedCard, kShippedTexture, newCard, model});
    Log::Capture log;
    Start();
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    EXPECT_EQ(StaticVersion(), "6");
    EXPECT_EQ(_server->Requests(kShippedCard.file), 0);  // the device had it
    EXPECT_EQ(Sprite("UI/Common/Nothing")->Size().x, 32.0f);
    EXPECT_EQ(_system->LoadIconSprite("c2", "UI/Card/")->Size().x, 24.0f);
    EXPECT_EQ(_system->LoadAssetSync<platform::ModelAsset>("MLAgentModel/PlayerFighter")->Bytes(),
              "weights");

    // The next start serves the verified downloads over the shipped copy, and a server whose
    // files are all cached already stores its version without fetching anything.
    PlayerPrefs::SetString("STATIC_VERSION", "6");
    Publish(7, {newIcon, kShippedCard, kShippedTexture, newCard, model}, false);
    const int before = _server->AllRequests();
    Restart();
    EXPECT_EQ(Sprite("UI/Common/Nothing")->Size().x, 32.0f);
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(_server->AllRequests(), before + 2);
    EXPECT_EQ(StaticVersion(), "7");

    // Back to the shipped file: the cached download of that location is dropped.
    Publish(8, {kShippedIcon, kShippedCard, kShippedTexture}, false);
    ASSERT_TRUE(RunUpdate());  // nothing runs: the update only runs at a start
    Restart();
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(StaticVersion(), "8");
    Restart();
    EXPECT_EQ(Sprite("UI/Common/Nothing")->Size().x, 8.0f);
}

TEST_F(HotUpdateTest, ADownloadThatBreaksOffStoresNothingHalfWritten) {
    const File good{"UI/Card/c1", "sprite", "v6/c1.png", Png(20, 20, "good")};
    const File broken{"UI/Common/Nothing", "sprite", "v6/nothing.png",
                      Png(40, 40, std::string(4000, 'x'))};
    Publish(6, {good, broken, kShippedTexture});
    _server->BreakOff(broken.file, broken.bytes, 100);
    PlayerPrefs::SetString("STATIC_VERSION", "3");
    Log::Capture log;
    Start();
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Hot update could not fetch UI/Common/Nothing"));
    EXPECT_EQ(StaticVersion(), "3");
    EXPECT_EQ(_server->Requests(broken.file), 4);  // the first try and three retries

    // The file that arrived whole is used; the broken one never reached the cache.
    EXPECT_EQ(Sprite("UI/Card/c1")->Size().x, 20.0f);
    EXPECT_EQ(Sprite("UI/Common/Nothing")->Size().x, 8.0f);
    for (const std::string& name : CachedFiles()) {
        EXPECT_EQ(name.find("nothing"), std::string::npos) << name;
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
}

TEST_F(HotUpdateTest, AFileThatDoesNotMatchItsHashIsRefused) {
    const File icon{"UI/Common/Nothing", "sprite", "v6/nothing.png", Png(32, 32, "expected")};
    Publish(6, {icon, kShippedCard, kShippedTexture});
    _server->Serve(icon.file, Png(32, 32, "tampered"));  // same size, other bytes
    Log::Capture log;
    Start();
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Hot update refused UI/Common/Nothing"));
    EXPECT_EQ(StaticVersion(), "absent");
    EXPECT_EQ(Sprite("UI/Common/Nothing")->Size().x, 8.0f);
    EXPECT_TRUE(
        CachedFiles().empty() ||
        CachedFiles() ==
            std::vector<std::string>{
                (platform::AssetPackages::CacheFolder() / "CacheIndex.json").generic_string()});
}

TEST_F(HotUpdateTest, AnEntryWhoseLocationWouldLeaveTheCacheIsRefused) {
    const File escaping{"../../Escaped", "sprite", "v6/escaped.png", Png(8, 8, "escaped")};
    const File card{"UI/Card/c2", "sprite", "v6/c2.png", Png(24, 24, "card 2")};
    Publish(6, {escaping, card, kShippedIcon});
    Log::Capture log;
    Start();
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning,
        "Hot update refused ../../Escaped: its location would leave the cache folder"));
    EXPECT_EQ(_server->Requests(escaping.file), 0);
    EXPECT_EQ(StaticVersion(), "absent");
    EXPECT_NE(Sprite("UI/Card/c2"), nullptr);  // the rest of the download went on
    for (const std::string& name : CachedFiles())
        EXPECT_EQ(name.find("escaped"), std::string::npos);
    const fs::path outside = platform::AssetPackages::CacheFolder() / "Files" / "../../escaped";
    EXPECT_FALSE(fs::exists(outside.lexically_normal()));
}

TEST_F(HotUpdateTest, LoadsByLocationFollowTheEntryAndThePrefixRules) {
    platform::Settings::SetOverride(AssetSystem::kUpdateServerSetting, "");
    {
        // A load before the packages are open fails inside the packages.
        AssetSystem early;
        Log::Capture log;
        EXPECT_EQ(early.LoadAssetSync<platform::Sprite>("UI/Common/Nothing"), nullptr);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(log.Lines()[0].text.rfind("Load Error:UI/Common/Nothing", 0), 0u);
    }
    Log::Capture log;
    Start();
    log.Clear();
    struct Case {
        const char* path;
        const char* prefix;
        const char* loads;  // the sprite's name, or null for none
    };
    const Case cases[] = {
        {"UI/Common/Nothing", "UI/Card/", "Nothing"},  // a "UI/" path is used as it is
        {"c1", "UI/Card/", "c1"},                      // a bare name gets the prefix
        {"UI/Card/c1", "", "c1"},
        {"c1", "", nullptr},  // with the empty prefix a bare name is looked up as it is
    };
    for (const Case& c : cases) {
        auto sprite = _system->LoadIconSprite(c.path, c.prefix);
        if (c.loads == nullptr) {
            EXPECT_EQ(sprite, nullptr) << c.path;
        } else {
            ASSERT_NE(sprite, nullptr) << c.path;
            EXPECT_EQ(sprite->Name(), c.loads);
        }
    }
    // Locations are matched lower-cased, and a location loads once.
    EXPECT_EQ(Sprite("ui/common/NOTHING"), Sprite("UI/Common/Nothing"));
    // Another kind than the entry's gives null, silently.
    EXPECT_EQ(Sprite("UI/Skill/Tex"), nullptr);
    EXPECT_NE(_system->LoadAssetSync<platform::Texture>("UI/Skill/Tex"), nullptr);
    EXPECT_EQ(_system->LoadAssetSync<platform::Texture>("UI/Common/Nothing"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
