/*
 * Checks the store of player values, which is keyed by type and id, and the JSON snapshot it is
 * saved as and loaded from. A load takes what the snapshot holds, skips single elements it can't
 * read and then fills the gaps with defaults. Reading a value that isn't there creates an empty
 * entry, and much of the behaviour below follows from that: such entries are listed, left out of
 * snapshots and replaced by loaded or default records. Bindings belong to an entry and hear its
 * writes until they are unbound or the entry is deleted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/BagItem.h"
#include "data/DataFixture.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "data/RecordJson.h"
#include "data/Role.h"
#include "data/SnapshotFormatError.h"
#include "platform/base/Delegate.h"
#include "platform/base/Log.h"

namespace {

using platform::Log;
using platform::LogLevel;
using Server::BagItem;
using Server::DataMgr;
using Server::PropertyId;
using Server::Role;
using IntArray = std::vector<std::int32_t>;

class DataMgrTest : public DataTest {};

std::shared_ptr<BagItem> Item(int uid, int cfgId) {
    auto item = std::make_shared<BagItem>();
    item->uid = uid;
    item->cfgId = cfgId;
    item->level = 1;
    return item;
}

// Lists the uids in storage order. GetAll gives no list for a type that was not stored, so an
// empty one stands in. Entries are dereferenced, so the store must hold no empty ones here.
std::vector<int> BagUids() {
    std::vector<int> uids;
    for (const auto& item :
         DataMgr::GetAll<BagItem>().value_or(std::vector<std::shared_ptr<BagItem>>{}))
        uids.push_back(item->uid);
    return uids;
}

// A snapshot element holding a record's JSON text.
std::string RoleElement(int id, const Role& role) {
    // The record goes in as a string of JSON and not as a nested object, so its quotes are escaped
    // once more in the snapshot.
    nlohmann::json element{{"id", id}, {"value", Server::RecordJson::ToJson(role).dump()}};
    return element.dump();
}

// The elements arrive as JSON text already joined with commas, which lets a test put in broken
// ones.
std::string Snapshot(const std::string& typeName, const std::string& elements) {
    return R"([{"TypeName":")" + typeName + R"(","Elements":[)" + elements + "]}]";
}

TEST_F(DataMgrTest, TheExampleStorePrintsTheExactSnapshot) {
    DataMgr::SetValue<std::int32_t>(PropertyId::Rank, 4);
    DataMgr::SetValue<std::int32_t>(PropertyId::RankNum, 41);
    DataMgr::SetValue<IntArray>(PropertyId::Bag, std::make_shared<IntArray>(IntArray{18, 24, 18}));

    // Types appear in the order they were first stored and elements in storage order. Numbers are
    // written bare, while an array becomes a string that holds its JSON.
    EXPECT_EQ(DataMgr::SerializeToJson(),
              R"([{"TypeName":"System.Int32","Elements":[{"id":4,"value":4},{"id":5,"value":41}]},)"
              R"({"TypeName":"System.Int32[]","Elements":[{"id":9,"value":"[18,24,18]"}]}])");
}

TEST_F(DataMgrTest, AnEmptyStoreHasNoSnapshot) {
    // No snapshot is different from an empty one: the result is nullopt and not "[]".
    EXPECT_EQ(DataMgr::SerializeToJson(), std::nullopt);
}

TEST_F(DataMgrTest, FloatsAlwaysShowAFractionAndReadBackEqual) {
    DataMgr::SetValue<float>(PropertyId::BossTime, 5.0f);
    DataMgr::SetValue<float>(20, 0.1f);
    DataMgr::SetValue<float>(21, 63.2f);
    const std::string snapshot = DataMgr::SerializeToJson().value();
    // The text is the shortest that reads back as the same float. Widened to double, 0.1f would
    // print as 0.10000000149.
    EXPECT_EQ(snapshot, R"([{"TypeName":"System.Single","Elements":[{"id":6,"value":5.0},)"
                        R"({"id":20,"value":0.1},{"id":21,"value":63.2}]}])");

    DataMgr::ResetForTests();
    DataMgr::DeserializeFromJson(snapshot);
    EXPECT_EQ(DataMgr::Get<float>(PropertyId::BossTime), 5.0f);
    EXPECT_EQ(DataMgr::Get<float>(20), 0.1f);
    EXPECT_EQ(DataMgr::Get<float>(21), 63.2f);
}

TEST_F(DataMgrTest, AFreshPlayerGetsTheStartUpDefaults) {
    // Empty text stands for a player without a save, so everything comes from the defaults.
    DataMgr::DeserializeFromJson("");

    EXPECT_FALSE(DataMgr::Get<bool>(PropertyId::Newbie));
    EXPECT_EQ(DataMgr::Get<std::int32_t>(PropertyId::Rank), 1);
    EXPECT_EQ(DataMgr::Get<std::int32_t>(PropertyId::RankNum), 41);
    EXPECT_EQ(DataMgr::Get<float>(PropertyId::BossTime), 5.0f);
    EXPECT_EQ(DataMgr::Get<std::int32_t>(PropertyId::BossRankHurt), 250);
    EXPECT_EQ(*DataMgr::Get<IntArray>(PropertyId::Bag), (IntArray{18, 18, 18}));

    auto hero = DataMgr::Get<Role>(1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->RaceId, 1);
    EXPECT_EQ(hero->seniority, 1);
    EXPECT_GT(hero->HpMax, 0);

    auto boss = DataMgr::Get<Role>(3);
    auto previous = DataMgr::Get<Role>(2);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(boss->Name, "大魔王");
    // The first check compares the contents and the second the pointers: two equal heroes in
    // separate objects.
    EXPECT_EQ(*boss, *previous);
    EXPECT_NE(boss, previous);
    boss->Hp = 1.0f;
    EXPECT_EQ(previous->Hp, 200.0f) << "a change through role 3 shows through role 2";

    // Values without a default read empty, and an empty text is left out of the snapshot.
    EXPECT_EQ(DataMgr::Get<std::int32_t>(PropertyId::Gold), 0);
    EXPECT_EQ(DataMgr::Get<std::string>(PropertyId::FamilyName), "");
    const std::string snapshot = DataMgr::SerializeToJson().value();
    EXPECT_NE(snapshot.find(R"({"TypeName":"System.String","Elements":[]})"), std::string::npos);
    // Types in the order the defaults first stored them.
    const std::vector<std::string> order{"System.Boolean", "System.Int32", "System.Single",
                                         "System.Int32[]", "Server.Role",  "System.String"};
    std::size_t at = 0;
    for (const std::string& name : order) {
        // Searching onward from the last hit proves the order and not just the presence. The
        // closing quote keeps "System.Int32" from matching "System.Int32[]".
        const std::size_t found = snapshot.find("\"" + name + "\"", at);
        ASSERT_NE(found, std::string::npos) << name;
        at = found;
    }
}

TEST_F(DataMgrTest, ASnapshotKeepsWhatItHoldsAndDefaultsFillOnlyWhatIsMissing) {
    Role saved;
    saved.Name = "先祖";
    saved.RaceId = 2;
    saved.Level = 9;
    // Rank is in the snapshot and RankNum is not, so 7 stays while 41 is filled in beside it
    // within the same type.
    DataMgr::DeserializeFromJson(R"([{"TypeName":"System.Int32","Elements":[{"id":4,"value":7}]},)"
                                 R"({"TypeName":"Server.Role","Elements":[)" +
                                 RoleElement(1, saved) + "]}]");

    EXPECT_EQ(DataMgr::Get<std::int32_t>(PropertyId::Rank), 7);
    EXPECT_EQ(DataMgr::Get<std::int32_t>(PropertyId::RankNum), 41);
    EXPECT_EQ(*DataMgr::Get<Role>(1), saved);
    EXPECT_EQ(DataMgr::Get<Role>(3)->Name, "大魔王");

    // The whole store survives a write and a read unchanged.
    const std::string first = DataMgr::SerializeToJson().value();
    DataMgr::ResetForTests();
    DataMgr::DeserializeFromJson(first);
    // Equal text means that the second load added no defaults and kept the order of types and
    // elements.
    EXPECT_EQ(DataMgr::SerializeToJson().value(), first);
}

TEST_F(DataMgrTest, ARemovalFreesThePositionThatTheNextInsertionTakes) {
    for (int uid : {100001, 100002, 100003})
        DataMgr::SetValue<BagItem>(uid, Item(uid, 1));
    // The middle one of three goes, and the new item takes its place instead of joining the end,
    // so storage order is not insertion order after a removal.
    DataMgr::DeleteValue<BagItem>(100002);
    DataMgr::SetValue<BagItem>(100004, Item(100004, 2));
    EXPECT_EQ(BagUids(), (std::vector<int>{100001, 100004, 100003}));

    // The snapshot keeps that order, and so does the store read from it.
    const std::string snapshot = DataMgr::SerializeToJson().value();
    DataMgr::ResetForTests();
    DataMgr::DeserializeFromJson(snapshot);
    EXPECT_EQ(BagUids(), (std::vector<int>{100001, 100004, 100003}));
}

struct Listener {
    std::vector<std::int32_t> seen;
    void OnGold(std::int32_t value) { seen.push_back(value); }
};

TEST_F(DataMgrTest, BindingsHearEveryWriteUntilUnboundOrDeleted) {
    Listener listener;
    using Callback = DataMgr::Callback<std::int32_t>;
    // With false as the last argument, binding itself makes no call, so the list starts with the
    // first write.
    DataMgr::Bind<std::int32_t>(PropertyId::Gold, Callback::Bind<&Listener::OnGold>(&listener),
                                false);
    DataMgr::SetValue<std::int32_t>(PropertyId::Gold, 5);
    // Writing an equal value notifies again; there is no comparison with the old one.
    DataMgr::SetValue<std::int32_t>(PropertyId::Gold, 5);
    EXPECT_EQ(listener.seen, (std::vector<std::int32_t>{5, 5}));

    // Bound twice, called twice; a callback made again for the same object unbinds one.
    DataMgr::Bind<std::int32_t>(PropertyId::Gold, Callback::Bind<&Listener::OnGold>(&listener),
                                false);
    DataMgr::SetValue<std::int32_t>(PropertyId::Gold, 6);
    DataMgr::Unbind<std::int32_t>(PropertyId::Gold, Callback::Bind<&Listener::OnGold>(&listener));
    DataMgr::SetValue<std::int32_t>(PropertyId::Gold, 7);
    EXPECT_EQ(listener.seen, (std::vector<std::int32_t>{5, 5, 6, 6, 7}));

    // Deleting notifies with the empty value, then removes the entry and its bindings.
    DataMgr::DeleteValue<std::int32_t>(PropertyId::Gold);
    EXPECT_EQ(listener.seen.back(), 0);
    // IsFindItem looks without creating. Get would bring the entry back and spoil the check.
    EXPECT_FALSE(DataMgr::IsFindItem<std::int32_t>(PropertyId::Gold));
    listener.seen.clear();
    DataMgr::SetValue<std::int32_t>(PropertyId::Gold, 8);
    EXPECT_TRUE(listener.seen.empty());
}

TEST_F(DataMgrTest, BindWithCallNowOnAMissingEntryCreatesItAndCallsAtOnce) {
    std::vector<std::shared_ptr<Role>> seen;
    // The call made at once passes the null record of the new entry, so a callback bound this way
    // has to cope with null.
    DataMgr::Bind<Role>(
        1, [&](std::shared_ptr<Role> role) { seen.push_back(role); }, true);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], nullptr);
    EXPECT_TRUE(DataMgr::IsFindItem<Role>(1));

    int calls = 0;
    // Without an id the binding goes to id 0, as the last check shows. The counter rises just for
    // the empty value.
    DataMgr::Bind<std::int32_t>([&](std::int32_t value) { calls += value == 0; }, true);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(DataMgr::IsFindItem<std::int32_t>(0));
}

TEST_F(DataMgrTest, GetAllGivesNoneForATypeNeverStoredOrRemovedWhole) {
    EXPECT_EQ(DataMgr::GetAll<BagItem>(), std::nullopt);
    EXPECT_EQ(DataMgr::GetAll<BagItem>([](const auto&) { return true; }), std::nullopt);

    DataMgr::SetValue<BagItem>(100001, Item(100001, 3));
    DataMgr::Get<BagItem>(100002);  // an empty entry still lists
    ASSERT_TRUE(DataMgr::GetAll<BagItem>().has_value());
    EXPECT_EQ(DataMgr::GetAll<BagItem>()->size(), 2u);
    // When nothing matches, the result is an empty list. Nullopt is kept for a type the store
    // doesn't have. The filter tests for null because it is also given the empty entry.
    auto none = DataMgr::GetAll<BagItem>(
        [](const std::shared_ptr<BagItem>& item) { return item != nullptr && item->cfgId == 9; });
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    auto first = DataMgr::Get<BagItem>(
        [](const std::shared_ptr<BagItem>& item) { return item != nullptr && item->cfgId == 3; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->uid, 100001);

    // This drops the type itself, so GetAll is back to nullopt as before the first write.
    DataMgr::AllRemove<BagItem>();
    EXPECT_EQ(DataMgr::GetAll<BagItem>(), std::nullopt);
    EXPECT_FALSE(DataMgr::IsFindItem<BagItem>(100001));
}

TEST_F(DataMgrTest, AnEmptyRecordIsLeftOutOfTheSnapshotAndAbsentAfterTheNextLoad) {
    DataMgr::SetValue<BagItem>(100001, Item(100001, 3));
    DataMgr::Get<BagItem>(100002);
    DataMgr::Get<IntArray>(30);
    const std::string snapshot = DataMgr::SerializeToJson().value();
    // The empty record vanishes from the text, but a type whose entries are all empty still
    // appears with an empty list.
    EXPECT_EQ(snapshot.find("100002"), std::string::npos);
    EXPECT_NE(snapshot.find(R"({"TypeName":"System.Int32[]","Elements":[]})"), std::string::npos);

    DataMgr::ResetForTests();
    DataMgr::DeserializeFromJson(snapshot);
    EXPECT_TRUE(DataMgr::IsFindItem<BagItem>(100001));
    EXPECT_FALSE(DataMgr::IsFindItem<BagItem>(100002));
}

TEST_F(DataMgrTest, AnEarlyPlaceholderGivesWayToTheLoadedHeroAndTellsItsBindings) {
    // This read leaves an empty entry behind, and the binding below attaches to it. The load has
    // to fill that entry in place: a new one would lose the binding, and treating it as a
    // duplicate would lose the saved hero.
    EXPECT_EQ(DataMgr::Get<Role>(1), nullptr);
    std::vector<std::string> seen;
    DataMgr::Bind<Role>(
        1, [&](std::shared_ptr<Role> role) { seen.push_back(role ? role->Name : "null"); }, false);
    Role saved;
    saved.Name = "先祖";
    Log::Capture log;
    DataMgr::DeserializeFromJson(Snapshot("Server.Role", RoleElement(1, saved)));

    ASSERT_NE(DataMgr::Get<Role>(1), nullptr);
    EXPECT_EQ(DataMgr::Get<Role>(1)->Name, "先祖");
    // Exactly one call, with the loaded hero: filling the entry counts as a single write.
    EXPECT_EQ(seen, (std::vector<std::string>{"先祖"}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(DataMgrTest, AnEarlyPlaceholderGivesWayToTheDefaultHeroWithoutASnapshot) {
    // The defaults treat an entry that holds null as missing, so reading too early doesn't cost
    // the player the starting hero or the boss.
    DataMgr::Get<Role>(1);
    DataMgr::Get<Role>(3);
    DataMgr::DeserializeFromJson("");
    ASSERT_NE(DataMgr::Get<Role>(1), nullptr);
    EXPECT_EQ(DataMgr::Get<Role>(1)->RaceId, 1);
    ASSERT_NE(DataMgr::Get<Role>(3), nullptr);
    EXPECT_EQ(DataMgr::Get<Role>(3)->Name, "大魔王");
}

TEST_F(DataMgrTest, AStoredRecordBlocksTheLoadedOneWithAWarning) {
    auto kept = StoreHero();
    Role saved;
    saved.Name = "先祖";
    Log::Capture log;
    DataMgr::DeserializeFromJson(Snapshot("Server.Role", RoleElement(1, saved)));
    // Pointers are compared here: the very object stored before the load remains, and the saved
    // one is dropped.
    EXPECT_EQ(DataMgr::Get<Role>(1), kept);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "已存在相同的数据id: 1"));
}

TEST_F(DataMgrTest, AnUnreadableElementLogsTheErrorLineAndTheRestIsRead) {
    Log::Capture log;
    // Two elements have the wrong kind of value, one inside a record's own JSON and one directly.
    // Each costs just itself: id 5 follows a bad neighbour and still loads.
    DataMgr::DeserializeFromJson(
        R"([{"TypeName":"Server.Role","Elements":[{"id":1,"value":"{\"Hp\":\"high\"}"}]},)"
        R"({"TypeName":"System.Int32","Elements":[{"id":4,"value":"seven"},{"id":5,"value":43}]}])");

    // The line gives the reason first, then the id, the type without its namespace and the
    // offending value.
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Hp: expected a number, found string \n DeserializeObjectError: "
                             R"(id=1  type=Role value="{\"Hp\":\"high\"}")"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "expected a 32-bit integer, found string \n DeserializeObjectError: "
                             R"(id=4  type=Int32 value="seven")"));
    EXPECT_EQ(DataMgr::Get<std::int32_t>(PropertyId::RankNum), 43);
    // The skipped elements take their defaults.
    EXPECT_EQ(DataMgr::Get<std::int32_t>(PropertyId::Rank), 1);
    ASSERT_NE(DataMgr::Get<Role>(1), nullptr);
    EXPECT_EQ(DataMgr::Get<Role>(1)->RaceId, 1);
}

TEST_F(DataMgrTest, TheLogNeverCarriesTheSnapshotsTextWhole) {
    Role saved;
    saved.Name = "先祖" + std::string(10000, 'x');
    // The value is a string, as a record should be, but its content is not JSON, so parsing the
    // record fails.
    const std::string brokenText = R"({"id":2,"value":")" + std::string(5000, 'y') + R"("})";
    Log::Capture log;
    DataMgr::DeserializeFromJson(Snapshot("Server.Role", RoleElement(1, saved) + "," + brokenText));

    // The good record has a name of over 10000 bytes and loads in full, so the shortening affects
    // the log and not the data.
    EXPECT_EQ(DataMgr::Get<Role>(1)->Name, saved.Name);
    ASSERT_TRUE(log.Contains(LogLevel::Info, "DataMgr snapshot: "));
    ASSERT_TRUE(
        log.Contains(LogLevel::Error, "DeserializeObjectError: id=2  type=Role value=\"yyy"));
    // The limit applies to the line about the snapshot as well as the error, each of which could
    // otherwise carry thousands of characters. The failure message is cut for the same reason.
    for (const platform::LogLine& line : log.Lines())
        EXPECT_LT(line.text.size(), 400u) << line.text.substr(0, 120);
}

TEST_F(DataMgrTest, AnUnknownTypeNameIsSkippedWithAWarning) {
    Log::Capture log;
    // The unknown type comes first, so the value after it shows that reading goes on.
    DataMgr::DeserializeFromJson(
        R"([{"TypeName":"Server.Unknown","Elements":[{"id":1,"value":1}]},)"
        R"({"TypeName":"System.Int32","Elements":[{"id":4,"value":7}]}])");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, R"(unknown type name "Server.Unknown")"));
    EXPECT_EQ(DataMgr::Get<std::int32_t>(PropertyId::Rank), 7);
}

TEST_F(DataMgrTest, ATextThatIsNotAJsonArrayEndsTheReaderWithoutDefaults) {
    // Valid JSON that is not an array, text that breaks off, and a bare number all throw before
    // the defaults are filled in. The store stays empty, so the next text starts from the same
    // state without a reset.
    for (const char* text : {R"({"TypeName":"System.Int32"})", "[{\"TypeName\":", "5"}) {
        EXPECT_THROW(DataMgr::DeserializeFromJson(text), Server::SnapshotFormatError) << text;
        EXPECT_FALSE(DataMgr::IsFindItem<std::int32_t>(PropertyId::Rank)) << text;
        EXPECT_FALSE(DataMgr::IsFindItem<Role>(1)) << text;
    }
}

}  // namespace
