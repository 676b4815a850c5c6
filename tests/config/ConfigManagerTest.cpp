// The line-per-record store over record files written by the test: how a file splits into
// records, duplicate and missing ids, lenient decoding and its failures, and retries after a
// file that does not load.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "config/CfgBless.h"
#include "config/CfgEquip.h"
#include "config/CfgGift.h"
#include "config/CfgStore.h"
#include "config/ConfigManager.h"
#include "config/ConfigResourceError.h"
#include "platform/base/Log.h"

namespace {

using platform::Log;
using platform::LogLevel;

// Gives each test an empty asset folder, so a table exists only once the test writes it.
class ConfigManagerTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        // Comes after the base set-up; the base TearDown puts the shipped asset root back.
        AssetFolder();
    }

    static void WriteStores(std::string_view text) {
        WriteAsset("TextAsset/Config/CfgStore.txt", text);
    }

    // Asking for the group loads the table if needed, and records that fail to decode are missing
    // from the result.
    static std::vector<std::int32_t> StoreIds() {
        std::vector<std::int32_t> ids;
        for (const CfgStore* store : ConfigManager::GetCfgGroup<CfgStore>()) {
            ids.push_back(store->id);
        }
        return ids;
    }
};

TEST_F(ConfigManagerTest, EmptyLinesAreDroppedAndTheLastLineNeedsNoLineFeed) {
    // The two empty lines between the records produce neither a record nor an error, and the last
    // record ends at the end of the file.
    WriteStores("1={\"id\": 1}\n\n\n2={\"id\": 2, \"name\": \"药水\"}");
    EXPECT_EQ(StoreIds(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(ConfigManager::GetCfgCount<CfgStore>(), 2);
    EXPECT_EQ(ConfigManager::GetCfg<CfgStore>(2, true)->name, "药水");
}

TEST_F(ConfigManagerTest, ALineSplitsAtItsFirstEqualsSignAndNothingIsTrimmed) {
    // The first record's name has its own equals sign, which stays in the JSON because the split
    // happens at the one after the id. The second line starts with a blank, so its id is the text
    // " 2" and the number 2 does not find it.
    WriteStores("1={\"id\": 1, \"name\": \"a=b\"}\n 2={\"id\": 2}\n");
    const CfgStore* first = ConfigManager::GetCfg<CfgStore>(1, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "a=b");
    EXPECT_EQ(ConfigManager::GetCfg<CfgStore>(2, false), nullptr);
    EXPECT_NE(ConfigManager::GetCfg<CfgStore>(" 2", false), nullptr) << "the blank is the id's";
}

// Lines end at the line feed alone. A carriage return after the JSON is white space to the
// decoder, but a line holding nothing else is not empty and has no equals sign, so it fails the
// whole file.
TEST_F(ConfigManagerTest, CarriageReturnsStayInTheJsonAndALoneOneFailsTheFileUntilItIsFixed) {
    WriteStores("1={\"id\": 1}\r\n2={\"id\": 2}\r\n");
    EXPECT_EQ(StoreIds(), (std::vector<std::int32_t>{1, 2})) << "a trailing \\r still decodes";

    // The table is already loaded, so without this reset the new text would not be read.
    ConfigManager::ResetForTests();
    WriteStores("1={\"id\": 1}\r\n\r\n2={\"id\": 2}\r\n");
    // Caught by hand rather than with EXPECT_THROW, so that the message with its line number can
    // be compared.
    try {
        ConfigManager::GetCfgCount<CfgStore>();
        FAIL();
    } catch (const ConfigResourceError& e) {
        EXPECT_STREQ(e.what(), "TextAsset/Config/CfgStore: line 2 is not id=json");
    }
    EXPECT_THROW(ConfigManager::GetCfg<CfgStore>(1, true), ConfigResourceError)
        << "nothing was kept, so the next request reads the file again";

    // No reset is needed this time, since the failed load left nothing behind.
    WriteStores("1={\"id\": 1}\n");
    EXPECT_EQ(ConfigManager::GetCfgCount<CfgStore>(), 1) << "a fixed file loads on the next try";
}

TEST_F(ConfigManagerTest, AMissingFileFailsTheRequestAndIsTriedAgain) {
    EXPECT_THROW(ConfigManager::GetCfgGroup<CfgStore>(), ConfigResourceError);
    EXPECT_NO_THROW(ConfigManager::GetCfgGroup(nullptr, CfgTypeOf<CfgStore>()))
        << "an empty action loads nothing, so the missing file goes unnoticed";
    // The earlier failure is not remembered: once the file exists, the same request succeeds.
    WriteStores("3={\"id\": 3}\n");
    EXPECT_EQ(StoreIds(), (std::vector<std::int32_t>{3}));
}

TEST_F(ConfigManagerTest, ARepeatedIdWarnsOnceAndTheFirstRecordWins) {
    // Capturing starts before the first request, because that request loads the table and logs the
    // repeat. The second request adds no warning, so the count stays at 1.
    Log::Capture log;
    WriteStores("5={\"id\": 5, \"name\": \"first\"}\n5={\"id\": 5, \"name\": \"second\"}\n");
    EXPECT_EQ(ConfigManager::GetCfgCount<CfgStore>(), 1);
    EXPECT_EQ(ConfigManager::GetCfg<CfgStore>(5, true)->name, "first");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "配置存在相同的id id:5 tableName:CfgStore"));
}

TEST_F(ConfigManagerTest, AMissingIdWarnsOnEveryRequestOnlyWithTips) {
    WriteStores("1={\"id\": 1}\n");
    Log::Capture log;
    EXPECT_EQ(ConfigManager::GetCfg<CfgStore>(5, true), nullptr);
    EXPECT_EQ(ConfigManager::GetCfg<CfgStore>(5, true), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "没有找到配置数据: CfgStore  5"));
    // Empties the log so that the last check sees just the request without tips, which must log
    // nothing at any level.
    log.Clear();
    EXPECT_EQ(ConfigManager::GetCfg<CfgStore>(5, false), nullptr);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(ConfigManagerTest, RecordsDecodeOnceLenientlyAndAreShared) {
    // One record covers the lenient cases: a number given as text, an unknown field, a null and
    // fields left out.
    WriteAsset("TextAsset/Config/CfgGift.txt",
               "7={\"id\": \"7\", \"name\": \"剑\", \"listType\": 1, \"extra\": [1, 2],"
               " \"describe\": null, \"normalSize\": {\"x\": 90, \"y\": 80.5}}\n");
    const CfgGift* gift = ConfigManager::GetCfg<CfgGift>(7, true);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->id, 7) << "a decimal text fills a number field";
    EXPECT_EQ(gift->name, "剑");
    EXPECT_EQ(gift->listType, 1);
    EXPECT_EQ(gift->describe, "") << "null keeps the default";
    EXPECT_EQ(gift->rarity, 0) << "a missing field keeps the default";
    EXPECT_FLOAT_EQ(gift->normalSize.x, 90.0f);
    EXPECT_FLOAT_EQ(gift->normalSize.y, 80.5f);
    // Compares pointers, not contents: the text "7" and the number 7 lead to one decoded object.
    EXPECT_EQ(ConfigManager::GetCfg<CfgGift>("7", true), gift) << "the same record every time";

    WriteAsset(
        "TextAsset/Config/CfgEquip.txt",
        "101={\"id\": 101, \"attributes\": [{\"key\": 5, \"value\": 12.5}, {\"key\": 2}]}\n");
    const CfgEquip* equip = ConfigManager::GetCfg<CfgEquip>(101, true);
    ASSERT_NE(equip, nullptr);
    // Stops the test on a wrong size, because the lines below index both entries. The second has
    // no value in the file and gets 0.
    ASSERT_EQ(equip->attributes.size(), 2u);
    EXPECT_EQ(equip->attributes[0], (KeyValue<std::int32_t, float>(5, 12.5f)));
    EXPECT_EQ(equip->attributes[1], (KeyValue<std::int32_t, float>(2, 0.0f)));
}

TEST_F(ConfigManagerTest, AHugeValueOfTheWrongKindIsLoggedCutNotInFull) {
    // Large enough that logging the text even once would break the limit below.
    const std::string huge(10'000'000, 'h');
    WriteAsset("TextAsset/Config/CfgBless.txt",
               "2={\"id\": 2, \"rarity\": \"" + huge + "\"}\n");
    Log::Capture log;
    EXPECT_EQ(ConfigManager::GetCfg<CfgBless>(2, true), nullptr);
    ASSERT_TRUE(log.Contains(LogLevel::Error, "rarity: expected a 32-bit whole number"));
    std::size_t logged = 0;
    // Adds up all captured lines whatever their level, since both the error and the record's own
    // text are logged.
    for (const platform::LogLine& line : log.Lines()) logged += line.text.size();
    EXPECT_LT(logged, 1000u) << "neither the error nor the record line carries the 10 MB text";
}

TEST_F(ConfigManagerTest, ARecordThatDoesNotDecodeIsLoggedOnEveryRequestAndLeftOutOfLists) {
    // Id 1 is good. Id 2 has a word for a number, id 3 a fraction for a whole number, and id 4
    // JSON that breaks off.
    WriteAsset("TextAsset/Config/CfgBless.txt",
               "1={\"id\": 1, \"rarity\": 2}\n"
               "2={\"id\": 2, \"rarity\": \"high\"}\n"
               "3={\"id\": 3, \"rarity\": 1.5}\n"
               "4={\"id\": 4,\n");
    Log::Capture log;
    EXPECT_EQ(ConfigManager::GetCfg<CfgBless>(2, true), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "rarity: expected a 32-bit whole number"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "{\"id\": 2, \"rarity\": \"high\"}"));
    log.Clear();
    EXPECT_EQ(ConfigManager::GetCfg<CfgBless>(2, true), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "decoded again, and logged again";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "a record that fails is not a missing id";

    // The plain count takes ids without regard to decoding, so it gives 4 where the group has 1.
    // The count with a condition looks at decoded records.
    EXPECT_EQ(ConfigManager::GetCfgCount<CfgBless>(), 4) << "every id counts";
    EXPECT_EQ(ConfigManager::GetCfgGroup<CfgBless>().size(), 1u) << "only id 1 decodes";
    EXPECT_EQ(ConfigManager::GetCfgCount<CfgBless>([](const CfgBless& b) { return b.rarity == 2; }),
              1);
    // The form taking an action visits the records in file order and passes null for one that does
    // not decode, so such an action must check its pointer.
    std::vector<bool> decoded;
    ConfigManager::GetCfgGroup([&](const CfgBase* r) { decoded.push_back(r != nullptr); },
                               CfgTypeOf<CfgBless>());
    EXPECT_EQ(decoded, (std::vector<bool>{true, false, false, false}));
    // The pick is made among decoded records, which leaves id 1 as the sole candidate and makes
    // the random result predictable.
    EXPECT_EQ(ConfigManager::RandomCfg<CfgBless>().id, 1);
}

TEST_F(ConfigManagerTest, APickAmongNoRecordsRaises) {
    // The table has one id, but true is no number, so no record is left to pick from.
    WriteStores("1={\"id\": true}\n");
    Log::Capture quiet;
    EXPECT_THROW(ConfigManager::RandomCfg<CfgStore>(), std::out_of_range);
    // An empty file loads as a table without records: the pick raises out_of_range, not the
    // ConfigResourceError of a missing file.
    WriteAsset("TextAsset/Config/CfgBless.txt", "");
    EXPECT_THROW(ConfigManager::RandomCfg<CfgBless>(), std::out_of_range);
}

}  // namespace
