// Package manifests: what a manifest must hold, which entries may never be stored, and the
// manifest shipped with the game against its files.
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/base/FileSystem.h"
#include "platform/packages/AssetPackages.h"
#include "platform/packages/ModelAsset.h"
#include "platform/packages/PackageManifest.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;

// A SHA-256 is 32 bytes, so 64 hex digits. The value only has to be well formed, because parsing
// these manifests involves no file to compare it with.
const std::string kHash(64, 'a');

// The text goes between the brackets as it is, so several entries can be passed joined by commas.
std::string Doc(const std::string& entry) {
    return R"({"version": 4, "assets": [)" + entry + "]}";
}

// Nothing is escaped: location and file must already be valid inside a JSON string, and extra must
// bring its own leading comma.
std::string Entry(const std::string& location, const std::string& file = "f.png",
                  const std::string& extra = "") {
    return R"({"location": ")" + location + R"(", "type": "sprite", "file": ")" + file +
           R"(", "size": 3, "sha256": ")" + kHash + "\"" + extra + "}";
}

TEST(PackageManifestTest, AManifestOfTheWrongFormIsRefusedWithTheReason) {
    struct Case {
        std::string json;
        const char* reason;
    };
    // Each case breaks one thing and leaves the rest valid, so the reason can only come from that
    // fault. 4294967296 is 2^32, one more than 32 bits can hold, and is reported like a missing
    // version. The last pair differs in letter case and file, yet counts as one location.
    const Case cases[] = {
        {"[]", "not a JSON object"},
        {R"({"assets": []})", "no version"},
        {R"({"version": 4294967296, "assets": []})", "no version"},
        {R"({"version": 1})", "no asset list"},
        {Doc(R"({"type": "sprite", "file": "f", "size": 1, "sha256": ")" + kHash + "\"}"),
         "asset 0 has no location"},
        {Doc(R"({"location": "a", "type": "sound", "file": "f", "size": 1, "sha256": ")" + kHash +
             "\"}"),
         "unknown type 'sound'"},
        {Doc(R"({"location": "a", "type": "model", "file": "f", "size": -1, "sha256": ")" + kHash +
             "\"}"),
         "has no size"},
        {Doc(R"({"location": "a", "type": "model", "file": "f", "size": 1, "sha256": "abc"})"),
         "malformed sha256"},
        {Doc(Entry("UI/A") + "," + Entry("ui/a", "g.png")), "'ui/a' is listed twice"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(PackageManifest::Parse(c.json, true, &error).has_value()) << c.json;
        // Looks for the reason as a part of the message, so the text around it may change freely.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(PackageManifestTest, EntriesThatCouldLeaveTheirFoldersAreMarked) {
    // Covers a parent step at the start and in the middle, an absolute path, an empty segment, a
    // backslash and a drive letter. The four backslashes become two in the JSON text and one in
    // the parsed location.
    const char* const unsafeLocations[] = {"../x",  "UI/../../x", "/etc/x",
                                           "UI//x", "UI\\\\x",    "C:x"};
    for (const char* location : unsafeLocations) {
        auto m = PackageManifest::Parse(Doc(Entry(location)), true, nullptr);
        // One bad entry doesn't refuse the manifest: it still parses, and the entry carries its
        // problem as text. The check also guards the access to entries[0] below.
        ASSERT_TRUE(m.has_value()) << location;
        EXPECT_EQ(m->entries[0].problem, "its location would leave the cache folder") << location;
    }
    auto file = PackageManifest::Parse(Doc(Entry("UI/A", "../up.png")), true, nullptr);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->entries[0].problem, "its file path would leave the package folder");

    auto good = PackageManifest::Parse(Doc(Entry("UI/Skill/A")), true, nullptr);
    ASSERT_TRUE(good.has_value());
    // The key is the lower-case form used for matching; the location keeps its spelling, as the
    // round trip through ToJson shows below.
    EXPECT_EQ(good->entries[0].key, "ui/skill/a");
    EXPECT_TRUE(good->entries[0].problem.empty());
    auto again = PackageManifest::Parse(good->ToJson(), true, nullptr);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->version, 4);
    EXPECT_EQ(again->entries[0].location, "UI/Skill/A");
}

class ShippedPackagesTest : public PlatformTest {};

TEST_F(ShippedPackagesTest, EveryShippedEntryLoadsAsItsType) {
    // Initialization must be complete on return, because the loads below are synchronous and wait
    // for nothing.
    ASSERT_TRUE(AssetPackages::InitializeAsync(HostPlayModeParameters{}).IsCompleted());
    auto text = FileSystem::ReadFile(AssetPackages::ShippedFolder() / "PackageManifest.json");
    ASSERT_TRUE(text.has_value());
    std::string error;
    auto manifest = PackageManifest::Parse(*text, true, &error);
    ASSERT_TRUE(manifest.has_value()) << error;
    for (const PackageEntry& e : manifest->entries) {
        // Loads by the type the manifest states, so an entry fails if its file is missing or
        // doesn't load as that type.
        AssetHandle handle = AssetPackages::LoadAssetSync(e.location, e.type);
        // A failure doesn't stop the loop, so one run names all the entries that don't load.
        EXPECT_TRUE(handle.HasAsset()) << e.location << " (stale manifest? run "
                                       << "tools/make_package_manifest.py)";
    }
}

}  // namespace
