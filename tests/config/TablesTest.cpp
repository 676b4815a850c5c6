// The table set and its manager: load order and file names, keyed look-ups, document order,
// the errors that stop a build (and what they name), and the build-once rule.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "TestRows.h"
#include "config/ConfigFormatError.h"
#include "config/ConfigResourceError.h"
#include "config/DuplicateKeyError.h"
#include "config/KeyNotFoundError.h"
#include "config/QuarnConfigManager.h"
#include "config/Tables.h"
#include "config/TablesUnavailableError.h"

namespace {

using QuarnConfig::Tables;

class TablesTest : public ConfigTest {};

// The message of the error that building a set from these files raises.
template <typename Error>
std::string BuildError(const TestRows::Loader& loader) {
    // The template argument is the type to catch. An error of an unrelated type leaves the
    // function and fails the test, so callers check the kind of error along with its message.
    try {
        Tables tables(loader);
    } catch (const Error& e) {
        return e.what();
    }
    // FAIL() can't be used here: it returns without a value, which does not compile in a function
    // that returns a string.
    ADD_FAILURE() << "the build did not fail";
    return "";
}

TEST_F(TablesTest, TheTwentyFiveFilesAreReadInLoadOrderUnderTheirLowerCaseNames) {
    // The loader holds a pointer to this list, so a copy of the loader records into the same
    // place. The list must outlive the build.
    std::vector<std::string> asked;
    TestRows::Loader loader;
    loader.asked = &asked;
    Tables tables(loader);
    // The whole list is compared, so a table that is added, dropped or moved must be changed here
    // too, and a new total also changes the 25 expected in the manager test below.
    EXPECT_EQ(asked, (std::vector<std::string>{"tbbattleevent",
                                               "tbbattleeventoption",
                                               "tbequip",
                                               "tbequipattributes",
                                               "tbgift",
                                               "tbitemtype",
                                               "tbgeneratemonster",
                                               "tbmonster",
                                               "tbmonsterskill",
                                               "tblevel",
                                               "tblevelshop",
                                               "tbmlagentaction",
                                               "tbmonstereliteup",
                                               "tbgene",
                                               "tbgenealogy",
                                               "tbskill",
                                               "tbstate",
                                               "tbbless",
                                               "tbcard",
                                               "tbcardcompose",
                                               "tbcardpackage",
                                               "tbcardrarity",
                                               "tbgeneraterole",
                                               "tbgeneratename",
                                               "tbstore"}));
}

TEST_F(TablesTest, AnEmptyTableFindsNothing) {
    Tables tables(TestRows::Loader{});
    EXPECT_TRUE(tables.TbSkill().DataList().empty());
    EXPECT_TRUE(tables.TbSkill().DataMap().empty());
    // The two look-ups differ on a missing key: GetOrDefault returns null and Get throws. The
    // index operator throws as well, unlike that of std::map, which would add an entry.
    EXPECT_EQ(tables.TbSkill().GetOrDefault("s1"), nullptr);
    EXPECT_THROW(tables.TbSkill().Get("s1"), QuarnConfig::KeyNotFoundError);
    EXPECT_THROW(tables.TbStore()[1], QuarnConfig::KeyNotFoundError);
}

TEST_F(TablesTest, RowsKeepDocumentOrderAndKeysAreExact) {
    TestRows::Loader loader;
    // The ids are given in the reverse of their byte order, "A", "a", "b", so a list that had been
    // sorted by key would be noticed.
    loader.files["tbskill"] =
        TestRows::Array({TestRows::Skill("b"), TestRows::Skill("a"), TestRows::Skill("A")});
    loader.files["tblevel"] = TestRows::Array({TestRows::Level(3), TestRows::Level(1)});
    loader.files["tbitemtype"] = TestRows::Array({TestRows::ItemType("Equip", 1)});
    Tables tables(loader);

    const auto& skills = tables.TbSkill();
    ASSERT_EQ(skills.DataList().size(), 3u);
    EXPECT_EQ(skills.DataList()[0]->id(), "b");
    EXPECT_EQ(skills.DataList()[1]->id(), "a");
    EXPECT_EQ(skills.DataList()[2]->id(), "A");
    EXPECT_EQ(skills.DataMap().size(), 3u);
    // Addresses are compared, not contents: a map holding copies of the rows would fail here.
    EXPECT_EQ(&skills.Get("a"), skills.DataList()[1]) << "the map holds the list's own rows";
    EXPECT_EQ(&skills["A"], skills.DataList()[2]) << "keys that differ in case are different";
    EXPECT_EQ(skills.GetOrDefault("B"), nullptr);
    EXPECT_EQ(skills.GetOrDefault(""), nullptr);

    // A table's key need not be its id. Levels are found by Layer, and the item type with key
    // "Equip" and id 1 is found by "Equip" but not by "1".
    EXPECT_EQ(tables.TbLevel().Get(3).Layer(), 3) << "TbLevel keys on Layer";
    EXPECT_EQ(tables.TbLevel().DataList()[0]->Layer(), 3);
    EXPECT_EQ(tables.TbItemType().Get("Equip").id(), 1) << "TbItemType keys on key";
    EXPECT_EQ(tables.TbItemType().GetOrDefault("1"), nullptr);
}

TEST_F(TablesTest, GetNamesTheTableAndTheMissingKey) {
    Tables tables(TestRows::Loader{});
    try {
        tables.TbCard().Get("card_x");
        // Reached when the look-up returned instead of throwing; without it the test would pass
        // with nothing checked.
        FAIL();
    } catch (const QuarnConfig::KeyNotFoundError& e) {
        EXPECT_STREQ(e.what(), "TbCard has no row with id \"card_x\"");
    }
}

TEST_F(TablesTest, ADuplicateKeyStopsTheBuildAtTheSecondRowEvenInATableNothingReads) {
    TestRows::Loader loader;
    // The first and third rows share key 5. Row numbers count from 1, so the message names row 3
    // as the one refused and row 1 as the earlier holder. Number keys are printed bare, text keys
    // in quotes.
    loader.files["tbstore"] =
        TestRows::Array({TestRows::Store(5), TestRows::Store(6), TestRows::Store(5)});
    EXPECT_EQ(BuildError<QuarnConfig::DuplicateKeyError>(loader),
              "tbstore: row 3 (id 5): duplicate key 5 in id (already the key of row 1)");

    TestRows::Loader texts;
    texts.files["tbmonster"] = TestRows::Array({TestRows::Monster("7"), TestRows::Monster("7")});
    // Asking for std::invalid_argument shows that code which knows just the standard type can also
    // catch the duplicate-key failure.
    EXPECT_EQ(BuildError<std::invalid_argument>(texts),
              "tbmonster: row 2 (id \"7\"): duplicate key \"7\" in id (already the key of row 1)");
}

TEST_F(TablesTest, ARefusedRowNamesTheFileTheRowAndTheField) {
    TestRows::Loader loader;
    std::string bad = TestRows::Skill("s2");
    // The row is damaged as text: 10 is the length of the replaced piece, quotes and space
    // included. If TestRows::Skill spelled des differently, find would return npos and replace
    // would throw std::out_of_range. The id stays intact, so the label can still show it.
    bad.replace(bad.find("\"des\": \"d\""), 10, "\"des\": 3");
    loader.files["tbskill"] = TestRows::Array({TestRows::Skill("s1"), bad});
    EXPECT_EQ(BuildError<QuarnConfig::ConfigFormatError>(loader),
              "tbskill: row 2 (id \"s2\"): des: expected a string, found a number");

    TestRows::Loader notAnObject;
    // The only row is an array and has no id to show, so the label is the row number alone. The
    // rest of the message is left open.
    notAnObject.files["tbstate"] = "[[1]]";
    EXPECT_NE(BuildError<QuarnConfig::ConfigFormatError>(notAnObject).find("tbstate: row 1: "),
              std::string::npos);
}

// A damaged row must not crash the build while the error is written: an id nested 100,000
// deep, or a text of 10 MB where a number belongs, gives a short message.
TEST_F(TablesTest, ARowLabelNamesABadIdByItsKindAndSizeAndLongTextsAreCut) {
    TestRows::Loader deep;
    std::string row = TestRows::Skill("s1");
    // Swaps the four characters of the quoted id for 100,000 arrays nested in one another.
    row.replace(row.find("\"s1\""), 4,
                std::string(100'000, '[') + std::string(100'000, ']'));
    deep.files["tbskill"] = TestRows::Array({row});
    const std::string deepError = BuildError<QuarnConfig::ConfigFormatError>(deep);
    // The label describes just the outermost array, which holds one element, so its length doesn't
    // grow with the depth. rfind with position 0 tests that the message begins with this text.
    EXPECT_EQ(deepError.rfind("tbskill: row 1 (id an array of 1 element): id: ", 0), 0u)
        << deepError.substr(0, 200);

    TestRows::Loader flood;
    std::string bad = TestRows::Skill("s2");
    bad.replace(bad.find("\"des\": \"d\""), 10, "\"des\": 3");
    const std::string huge(10'000'000, 'x');
    // This id is valid text, so reading gets past it and stops at des. It shows up in the label,
    // where it is cut to its first 80 characters followed by dots. Without the cut the message
    // would be as long as the id.
    bad.replace(bad.find("\"s2\""), 4, "\"" + huge + "\"");
    flood.files["tbskill"] = TestRows::Array({bad});
    const std::string floodError = BuildError<QuarnConfig::ConfigFormatError>(flood);
    EXPECT_LT(floodError.size(), 300u);
    EXPECT_NE(floodError.find("(id \"" + std::string(80, 'x') + "...\")"), std::string::npos);
}

TEST_F(TablesTest, AFileThatIsNotJsonIsNamedWithoutQuotingAllOfIt) {
    AssetFolder();
    // The byte 0xFF can't occur in UTF-8, so parsing fails inside the string after five million
    // characters. The parser's own message quotes what it last read, which is why the length of
    // the final message is limited below.
    WriteAsset("TextAsset/JsonConfig/tbskill.json",
               "[{\"id\": \"" + std::string(5'000'000, 'y') + "\xFF\"}]");
    try {
        QuarnConfigManager::LoadShippedTable("tbskill");
        FAIL();
    } catch (const ConfigResourceError& e) {
        EXPECT_LT(std::string(e.what()).size(), 400u);
        EXPECT_NE(std::string(e.what()).find("not valid JSON"), std::string::npos);
    }
}

TEST_F(TablesTest, ARootThatIsNotAnArrayIsRefused) {
    TestRows::Loader loader;
    // An empty object is valid JSON, so the file parses and is refused for its shape. No row was
    // reached, and the message therefore names the table alone.
    loader.files["tbgene"] = "{}";
    EXPECT_EQ(BuildError<QuarnConfig::ConfigFormatError>(loader),
              "tbgene: a table is a JSON array of rows, found object");
}

TEST_F(TablesTest, TheShippedLoaderNamesAMissingOrMalformedFile) {
    AssetFolder();
    // The same name is loaded three times while its file changes: first absent, then broken, then
    // a byte-order mark before an empty array. The loader must therefore look at the file on each
    // call.
    try {
        QuarnConfigManager::LoadShippedTable("tbskill");
        FAIL();
    } catch (const ConfigResourceError& e) {
        EXPECT_STREQ(e.what(), "TextAsset/JsonConfig/tbskill: the table file is missing");
    }
    WriteAsset("TextAsset/JsonConfig/tbskill.json", "[{\"id\": ]");
    try {
        QuarnConfigManager::LoadShippedTable("tbskill");
        FAIL();
    } catch (const ConfigResourceError& e) {
        // Just the loader's own part of the message is checked; the parser's detail is left open
        // because its wording belongs to the library.
        EXPECT_NE(std::string(e.what()).find("TextAsset/JsonConfig/tbskill: not valid JSON"),
                  std::string::npos)
            << e.what();
    }
    WriteAsset("TextAsset/JsonConfig/tbskill.json", "\xEF\xBB\xBF[]");
    EXPECT_TRUE(QuarnConfigManager::LoadShippedTable("tbskill").empty()) << "a BOM is skipped";
}

TEST_F(TablesTest, TheManagerBuildsOnceAndTheSecondGetInstBuildsNothing) {
    std::vector<std::string> asked;
    TestRows::Loader loader;
    loader.asked = &asked;
    // The loader has to be in place before the first GetInst, since that call does the building.
    QuarnConfigManager::SetLoaderForTests(loader);

    QuarnConfigManager& first = QuarnConfigManager::GetInst();
    EXPECT_EQ(asked.size(), 25u);
    EXPECT_TRUE(first.HasTables());
    const Tables* tables = &first.GetTables();
    EXPECT_EQ(&QuarnConfigManager::GetInst(), &first);
    // With tables already present this must do nothing. The count of 25 and the unchanged address
    // below would both reveal a second build.
    first.InitTables();
    EXPECT_EQ(asked.size(), 25u) << "neither a second GetInst nor InitTables builds again";
    EXPECT_EQ(&first.GetTables(), tables);
}

TEST_F(TablesTest, AfterAFailedBuildTheManagerStaysWithoutTablesAndNeverRetries) {
    int builds = 0;
    // tbbattleevent is the first file in load order, so counting requests for it counts the
    // attempts to build. tbcard is the nineteenth, so the failure comes after many tables have
    // been read. The counter is captured by reference, so this loader must not be called once the
    // test has ended.
    QuarnConfigManager::SetLoaderForTests([&builds](const std::string& fileName) {
        if (fileName == "tbbattleevent")
            ++builds;
        if (fileName == "tbcard")
            throw ConfigResourceError("TextAsset/JsonConfig/tbcard: gone");
        return QuarnConfig::ParseJson("[]");
    });
    // The first call lets the loader's error through. The next one returns the manager without
    // throwing, but it has no tables, and InitTables does not try again.
    EXPECT_THROW(QuarnConfigManager::GetInst(), ConfigResourceError);

    QuarnConfigManager& manager = QuarnConfigManager::GetInst();
    manager.InitTables();
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(manager.HasTables());
    try {
        // Asking for the tables is what fails from now on, and the error repeats the reason the
        // build failed.
        manager.GetTables();
        FAIL();
    } catch (const QuarnConfig::TablesUnavailableError& e) {
        EXPECT_NE(std::string(e.what()).find("TextAsset/JsonConfig/tbcard: gone"),
                  std::string::npos)
            << "the reader learns why: " << e.what();
    }
}

TEST_F(TablesTest, TheShippedTablesBuild) {
    // No test loader is set, so this reads the real data. The row count is a lower bound so that
    // levels can be added freely, but the ids checked below must stay in the data.
    const Tables& tables = QuarnConfigManager::GetInst().GetTables();
    EXPECT_GE(tables.TbLevel().DataList().size(), 61u);
    EXPECT_NE(tables.TbGenerateRole().GetOrDefault("1"), nullptr);
    EXPECT_NE(tables.TbCard().GetOrDefault("card_10005"), nullptr);
}

}  // namespace
