/*
 * Checks what a save's digest depends on by dumping, hashing and comparing caches built from one
 * shared sample. SaveDigest::Dump turns a cache and its save number into sorted text, leaving out
 * date-times and the keys named by the caller, and SaveDigest::Of hashes that text. The tests
 * first pin the dump and one digest literally, then make one change at a time and look whether the
 * digest moves. The last one sends the values through SaveFile and back. Sample builds a new cache
 * on each call, so changes in one case do not reach the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Sha256Digest.h"
#include "platform/saves/SaveCache.h"
#include "platform/saves/SaveDigest.h"
#include "platform/saves/SaveFile.h"

namespace {

using namespace platform;

// One value of every kind, stored in an order that is not the dump's.
SaveCache Sample() {
    // ModifiedAt and UserID are here to be left out: the first because it is a date-time, the
    // second because most calls name it in the exclusion list.
    SaveCache cache;
    cache.SetText("名", "家谱 \"一\"");
    cache.SetRecord("inventory", R"({"b": [1, 2.5],  "a": {"y": true, "x": null}})");
    cache.SetInt("Int", -7);
    cache.SetBool("flag", false);
    cache.SetDateTime("ModifiedAt", 638'712'345'678'901'234);
    const std::vector<uint8_t> bytes{0, 1, 250};
    cache.SetBytes("stats", bytes);
    cache.SetTextList("Gene", {"g2", "g1"});
    cache.SetRecordList("rows", {R"({"z":1,"a":2})", "{}"});
    cache.SetText("UserID", "u_Linux2026/1/1 0:00:00");
    return cache;
}

TEST(SaveDigestTest, TheDumpListsEveryKeyInByteOrderWithCanonicalValues) {
    // Byte order puts capitals before small letters, so "Int" comes before "flag", and the UTF-8
    // key comes last because its first byte is above 0x7F. Record members are sorted as well,
    // while lists keep their order. The bytes 0, 1, 250 become "AAH6" in Base64.
    EXPECT_EQ(SaveDigest::Dump(Sample(), 12, {"UserID"}),
              "kelvaro save dump 1\n"
              "save 12\n"
              "\"Gene\" textlist [\"g2\",\"g1\"]\n"
              "\"Int\" int -7\n"
              "\"flag\" bool false\n"
              "\"inventory\" record {\"a\":{\"x\":null,\"y\":true},\"b\":[1,2.5]}\n"
              "\"rows\" recordlist [{\"a\":2,\"z\":1},{}]\n"
              "\"stats\" bytes \"AAH6\"\n"
              "\"名\" text \"家谱 \\\"一\\\"\"\n");
    EXPECT_EQ(SaveDigest::Of(Sample(), 12, {"UserID"}),
              Sha256Hex(SaveDigest::Dump(Sample(), 12, {"UserID"})));
    // The empty save of a fresh profile has a digest of its own, stable across builds.
    EXPECT_EQ(SaveDigest::Dump(SaveCache{}, 0), "kelvaro save dump 1\nsave 0\n");
    // A fixed digest catches a change in the dump's format or in the hash that a comparison of two
    // computed values would miss.
    EXPECT_EQ(SaveDigest::Of(SaveCache{}, 0),
              "9ad44eea5b29d6706a8e39e23ce7a9d4712cb6cc47835b0d57ca24e8254bde6b");
}

TEST(SaveDigestTest, TheDigestFollowsWhatTheSaveHoldsAndNothingElse) {
    const std::string base = SaveDigest::Of(Sample(), 3, {"UserID"});
    struct Case {
        const char* change;
        std::function<void(SaveCache&)> apply;
        bool same;
    };
    // Each case applies one change to a fresh sample and says whether the digest must stay the
    // same. In the number case 1 becomes 1.0, which is equal in value but is written differently
    // in the dump.
    const std::vector<Case> cases = {
        {"another date-time", [](SaveCache& c) { c.SetDateTime("ModifiedAt", 1); }, true},
        {"a new date-time key", [](SaveCache& c) { c.SetDateTime("Later", 5); }, true},
        {"another left-out id", [](SaveCache& c) { c.SetText("UserID", "u_other"); }, true},
        {"record members respaced and reordered",
         [](SaveCache& c) { c.SetRecord("inventory", R"({"a":{"x":null,"y":true},"b":[1,2.5]})"); },
         true},
        {"keys stored in another order",
         [](SaveCache& c) {
             // The JSON text is copied out first, because Delete removes the entry that Find
             // points to. SetRaw then stores the same kind and text again, so only the position of
             // the key can differ.
             const std::string flag = c.Values().Find("flag")->json;
             c.Delete("flag");
             c.SetRaw("flag", {SaveKind::Bool, flag});
         },
         true},
        {"a value changed", [](SaveCache& c) { c.SetInt("Int", -8); }, false},
        {"a value's kind changed", [](SaveCache& c) { c.SetText("Int", "-7"); }, false},
        {"a list reordered", [](SaveCache& c) { c.SetTextList("Gene", {"g1", "g2"}); }, false},
        {"a key added", [](SaveCache& c) { c.SetBool("new", false); }, false},
        {"a key removed", [](SaveCache& c) { c.Delete("stats"); }, false},
        {"a number's type changed",
         [](SaveCache& c) { c.SetRecord("inventory", R"({"a":{"x":null,"y":true},"b":[1.0,2.5]})"); },
         false},
    };
    for (const Case& c : cases) {
        SaveCache changed = Sample();
        c.apply(changed);
        // One comparison serves both directions: the digests must match where same is true and
        // differ where it is false.
        EXPECT_EQ(SaveDigest::Of(changed, 3, {"UserID"}) == base, c.same) << c.change;
    }
    // The save number is the dump's second line, so "save 4" instead of "save 3" is enough to
    // change the hash.
    EXPECT_NE(SaveDigest::Of(Sample(), 4, {"UserID"}), base) << "another counter";
    EXPECT_NE(SaveDigest::Of(Sample(), 3), base) << "the id kept";
}

TEST(SaveDigestTest, AFileReadIntoAFreshCacheHasTheDigestOfTheValuesWritten) {
    const SaveCache live = Sample();
    const std::string bytes = SaveFile::Write(live, 41, "2026-12-27T10:00:00.0000000Z");
    SaveFileRead read = SaveFile::Read(bytes);
    ASSERT_TRUE(read.ok) << read.reason;
    // Nothing is left out on either side, so UserID has to survive the trip too. Date-times do not
    // enter the digest, so this equality says nothing about ModifiedAt.
    EXPECT_EQ(SaveDigest::Of(read.contents.values, read.contents.save),
              SaveDigest::Of(live, 41));
    // Another save time leaves it as it was.
    read = SaveFile::Read(SaveFile::Write(live, 41, "2030-01-01T00:00:00.0000000Z"));
    EXPECT_EQ(SaveDigest::Of(read.contents.values, read.contents.save),
              SaveDigest::Of(live, 41));
}

}  // namespace
