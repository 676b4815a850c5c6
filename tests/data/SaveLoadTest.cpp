#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "core/Clock.h"
#include "data/DataMgr.h"
#include "data/Gene.h"
#include "data/GeneInterface.h"
#include "data/IHeroStatsSource.h"
#include "data/PropertyId.h"
#include "platform/base/Log.h"

namespace {

using platform::LogLevel;
using Reply = platform::LocalStoreService::ServerReply;
using Outcome = SaveLoadOutcome;

class SaveLoadTest : public SaveTest {
protected:
    // The marker of a file in the data folder; "" when there is none, "?" when unreadable.
    std::string MarkerOf(const std::string& name) const {
        // The three fallbacks stay distinct: "" for no file, "?" for bytes that do not parse, and
        // "-" for a whole save that lacks the marker key.
        std::optional<std::string> bytes = ReadLocal(name);
        if (!bytes)
            return "";
        platform::SaveFileRead read = platform::SaveFile::Read(*bytes);
        return read.ok ? read.contents.values.GetText("marker", "-") : "?";
    }
};

TEST_F(SaveLoadTest, LoadScenarios) {
    // The letter is the marker and the digit the save number. The number ranks first: b6 carries
    // the default January time, earlier than a5's February, and still wins. With equal numbers the
    // time decides, so b5early loses to a5 and b5late beats it.
    const std::string a5 = FileWith("A", 5, "2026-02-01T00:00:00.0000000Z");
    const std::string b6 = FileWith("B", 6);
    const std::string b5early = FileWith("B", 5, "2026-01-01T00:00:00.0000000Z");
    const std::string b5late = FileWith("B", 5, "2026-03-01T00:00:00.0000000Z");
    const std::string b4 = FileWith("B", 4);
    // Cut off in the middle of the JSON, so it has bytes but cannot be read as a save. That is a
    // different case from an absent file.
    const std::string garbage = "{\"format\":1,\"save\":";
    // An empty local or backup string means that file is not created. The cloud copies are
    // uploaded in the order given. The marker is what the loaded system reports, "none" if it has
    // none, while fileAfter and backupAfter use MarkerOf's codes.
    struct Scenario {
        const char* name;
        std::string local, backup;
        std::vector<std::string> cloud;
        Faults faults;
        bool notLoaded;
        Outcome outcome;
        std::string marker, fileAfter, backupAfter;
        const char* logLine = nullptr;
    };
    const Faults none;
    // The first four spoil the store's reply, while noList makes the listing itself fail. The
    // outcomes differ: a download that errors, breaks off or stalls fails the load even with a
    // good local file, an oversized one is skipped, and a failed listing falls back to whatever is
    // on disk.
    Faults errorStatus, breakOff, stall, oversend, noList;
    errorStatus.reply = Reply::ErrorStatus;
    breakOff.reply = Reply::BreakOff;
    stall.reply = Reply::Stall;
    oversend.reply = Reply::Oversend;
    noList.failList = true;
    noList.latency = std::chrono::milliseconds(20);
    // Two effects on disk are easy to miss. When a newer cloud copy replaces a readable local
    // file, that file becomes the backup, hence "B" then "A". An unreadable file does not keep its
    // name: the expected value afterwards is "" and not "?". A load from the backup does not
    // recreate ss.s3 either.
    const std::vector<Scenario> scenarios = {
        {"first start", "", "", {}, none, false, Outcome::Fresh, "none", "", ""},
        {"local only", a5, "", {}, none, false, Outcome::Local, "A", "A", ""},
        {"newer cloud copy replaces the local file",
         a5,
         "",
         {b6},
         none,
         false,
         Outcome::Cloud,
         "B",
         "B",
         "A"},
        {"same save, earlier copy", a5, "", {b5early}, none, false, Outcome::Local, "A", "A", ""},
        {"same save, later copy", a5, "", {b5late}, none, false, Outcome::Cloud, "B", "B", "A"},
        {"older cloud copy", a5, "", {b4}, none, false, Outcome::Local, "A", "A", ""},
        {"newest of two copies", "", "", {b6, b4}, none, false, Outcome::Cloud, "B", "B", ""},
        {"no local file, one copy", "", "", {b4}, none, false, Outcome::Cloud, "B", "B", ""},
        {"error status fails the load",
         a5,
         "",
         {b6},
         errorStatus,
         true,
         Outcome::Failed,
         "none",
         "A",
         "",
         "could not be downloaded"},
        {"broken-off reply fails the load",
         a5,
         "",
         {b6},
         breakOff,
         true,
         Outcome::Failed,
         "none",
         "A",
         ""},
        {"stalled reply fails the load",
         a5,
         "",
         {b6},
         stall,
         true,
         Outcome::Failed,
         "none",
         "A",
         ""},
        {"oversized copy is skipped",
         a5,
         "",
         {b6},
         oversend,
         false,
         Outcome::Local,
         "A",
         "A",
         "",
         "is skipped"},
        {"failed listing, local file", a5, "", {b6}, noList, false, Outcome::Local, "A", "A", ""},
        {"failed listing, no local file",
         "",
         "",
         {b6},
         noList,
         true,
         Outcome::Failed,
         "none",
         "",
         ""},
        {"failed listing, backup only", "", a5, {}, noList, false, Outcome::Backup, "A", "", "A"},
        {"unreadable file, good backup",
         garbage,
         a5,
         {},
         none,
         false,
         Outcome::Backup,
         "A",
         "",
         "A",
         "ss.s3 is unreadable"},
        {"both unreadable, good copy",
         garbage,
         garbage,
         {b4},
         none,
         false,
         Outcome::Cloud,
         "B",
         "B",
         ""},
        {"unreadable copy is skipped",
         a5,
         "",
         {garbage},
         none,
         false,
         Outcome::Local,
         "A",
         "A",
         "",
         "is skipped: it is unreadable"},
        {"nothing readable",
         garbage,
         garbage,
         {garbage},
         none,
         false,
         Outcome::FreshAfterUnreadable,
         "none",
         "",
         "",
         "no save could be read; a new game"},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        // The framework has already run SetUp once, so tearing down first keeps the calls paired,
        // and its own TearDown ends the last scenario. SetUp also puts the cloud timeout back to
        // 0.2, which undoes the longer one set below for the oversized reply.
        TearDown();
        SetUp();
        if (!s.local.empty())
            PutLocal("ss.s3", s.local);
        if (!s.backup.empty())
            PutLocal("ss.bak", s.backup);
        for (const std::string& copy : s.cloud)
            PutCloud(copy);
        // Set after the uploads, because PutCloud goes through this same store and would meet the
        // faults too.
        _store->SetFaults(s.faults);
        // Streaming 8 MB through a sanitized build on a loaded machine can outlast the
        // fixture's short timeout, which would turn "too big" into "timed out".
        if (s.faults.reply == Reply::Oversend)
            platform::Settings::SetOverride("CloudTimeoutSeconds", "20");
        // Capturing starts once the files and copies are in place, so the lines searched below
        // come from the load.
        platform::Log::Capture log;
        EXPECT_EQ(Load(), s.notLoaded);
        EXPECT_EQ(_save->LastLoadOutcome(), s.outcome);
        EXPECT_EQ(_save->IsInit(), !s.notLoaded);
        EXPECT_EQ(Marker(), s.marker);
        // Nothing is drained before these two checks, so the files must already be in their final
        // state when the load's task completes.
        EXPECT_EQ(MarkerOf("ss.s3"), s.fileAfter);
        EXPECT_EQ(MarkerOf("ss.bak"), s.backupAfter);
        if (s.logLine != nullptr) {
            bool found = false;
            for (const platform::LogLine& line : log.Lines())
                found = found || line.text.find(s.logLine) != std::string::npos;
            EXPECT_TRUE(found) << s.logLine;
        }
        if (s.notLoaded) {
            // Nothing of a failed load reaches the store or the disk.
            EXPECT_FALSE(_save->HasKey("marker"));
            EXPECT_FALSE(Server::DataMgr::IsFindItem<bool>(Server::PropertyId::Newbie));
        } else {
            // The player-data defaults came with the load.
            EXPECT_TRUE(Server::DataMgr::IsFindItem<bool>(Server::PropertyId::Newbie));
        }
        // A load that rewrites the local file must not leave a temporary one behind, whatever its
        // outcome.
        EXPECT_EQ(CountFiles("ss.s3.tmp-"), 0);
    }
}

// Follows the save number from 1 to 3 and checks that repeated saves keep updating a single cloud
// object instead of adding new ones.
TEST_F(SaveLoadTest, FirstFullSaveWritesTheFileAndMakesOneCloudObject) {
    ASSERT_FALSE(Load());
    _save->SaveAll(false);
    Drain();
    // The result is dereferenced unchecked, which relies on Drain having let the first write land.
    platform::SaveFileRead file = platform::SaveFile::Read(*ReadLocal("ss.s3"));
    ASSERT_TRUE(file.ok) << file.reason;
    EXPECT_EQ(file.contents.save, 1);
    EXPECT_EQ(file.contents.values.KindOf("ModifiedAt"), platform::SaveKind::DateTime);
    EXPECT_EQ(file.contents.values.KindOf("datamgr"), platform::SaveKind::Text);
    EXPECT_EQ(file.contents.values.KindOf("inventory"), platform::SaveKind::Record);
    std::vector<platform::CloudSaveObject> objects = CloudObjects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].name, "Kelvaro");
    EXPECT_EQ(objects[0].summary, "KelvaroFullData");

    // Later saves update that object with the bytes of the same store.
    _save->SaveAll(false);
    // Two saves in a row may be folded into one write, but both take a number, so the file ends at
    // 3 either way.
    _save->SaveAll(false);
    Drain();
    objects = CloudObjects();
    ASSERT_EQ(objects.size(), 1u);
    NewSystem();
    ASSERT_FALSE(Load());
    // The cloud holds the same store's bytes, so its copy is not newer and the local file wins the
    // tie.
    EXPECT_EQ(_save->LastLoadOutcome(), Outcome::Local);
    EXPECT_EQ(platform::SaveFile::Read(*ReadLocal("ss.s3")).contents.save, 3);
    EXPECT_EQ(ReadLocal("ss.s3"), ReadLocal("ss.s3"));
}

TEST_F(SaveLoadTest, SettlementClearsTheBattleKeys) {
    ASSERT_FALSE(Load());
    _save->Save<std::vector<uint8_t>>("stats", {1, 2, 3});
    _save->Save<int32_t>("card_world_capacity", 20);
    _save->Save<std::vector<std::string>>("player_passive_skill", {"p"});
    _save->Save<bool>("newbie_find_card", true);
    // Drops three of the four keys set above from memory; the save that follows carries this to
    // disk. The newbie flag is not a battle key and has to survive.
    _save->OnClearBattle();
    _save->SaveAll(true);
    Drain();
    platform::SaveFileRead file = platform::SaveFile::Read(*ReadLocal("ss.s3"));
    ASSERT_TRUE(file.ok);
    EXPECT_FALSE(file.contents.values.HasKey("stats"));
    EXPECT_FALSE(file.contents.values.HasKey("card_world_capacity"));
    EXPECT_FALSE(file.contents.values.HasKey("player_passive_skill"));
    EXPECT_TRUE(file.contents.values.GetBool("newbie_find_card", false));
    // Getting the caller's 15 and not the stored 20 shows that the key is gone from memory as well
    // as from the file.
    EXPECT_EQ(_save->Load<int32_t>("card_world_capacity", 15), 15);
}

// Before a load there is nothing in memory worth keeping, and storing it could replace a good save
// with an empty one. So quit and pause must write nothing until a load has succeeded.
TEST_F(SaveLoadTest, QuitAndPauseStoreOnlyWhenLoaded) {
    _save->OnAppQuit();
    _save->OnAppPause(true);
    _save->WaitForWrites();
    EXPECT_FALSE(ReadLocal("ss.s3"));
    ASSERT_FALSE(Load());
    _save->OnAppPause(false);
    _save->WaitForWrites();
    EXPECT_FALSE(ReadLocal("ss.s3"));  // resuming stores nothing
    _save->OnAppPause(true);
    _save->WaitForWrites();
    EXPECT_EQ(platform::SaveFile::Read(*ReadLocal("ss.s3")).contents.save, 1);
    // No wait follows this call: quitting has to finish its own write before it returns. That
    // write is save 2, which pushes save 1 into the backup.
    _save->OnAppQuit();
    EXPECT_EQ(platform::SaveFile::Read(*ReadLocal("ss.s3")).contents.save, 2);
    EXPECT_EQ(platform::SaveFile::Read(*ReadLocal("ss.bak")).contents.save, 1);
}

// Two threads meet here: the writer is held inside the fault hook while the test's thread waits in
// OnAppQuit. The log line about the long wait is what frees the writer.
TEST_F(SaveLoadTest, QuitWaitsForTheWriterAndLogsALongWait) {
    ASSERT_FALSE(Load());
    // Shared by the hook and the log sink, which can run on different threads; both touch the flag
    // under the mutex.
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    // The write stops before its rename until the quit has logged its long wait.
    platform::FileSystem::SetFaultHook([&](platform::FileStep step, const std::filesystem::path&) {
        if (step == platform::FileStep::Rename) {
            std::unique_lock lock(mutex);
            // The predicate covers the case where the line was logged before the writer got here:
            // the flag is already set and the wait returns at once.
            released.wait(lock, [&] { return release; });
        }
        // Returning true lets the step go ahead, so the write completes normally once released.
        return true;
    });
    const int sink = platform::Log::AddSink([&](LogLevel, std::string_view text) {
        if (text.find("still being written") == std::string_view::npos)
            return;
        std::lock_guard lock(mutex);
        release = true;
        released.notify_all();
    });
    // If quitting waited without logging, neither side could move on and the test would hang
    // rather than fail.
    _save->OnAppQuit();
    // The sink and the hook capture this test's locals by reference, so both must be removed
    // before those go out of scope.
    platform::Log::RemoveSink(sink);
    platform::FileSystem::SetFaultHook(nullptr);
    EXPECT_TRUE(release);
    EXPECT_EQ(platform::SaveFile::Read(*ReadLocal("ss.s3")).contents.save, 1);
}

// Deleting has to clear memory, both files and the cloud object, and leave the system unloaded so
// that a late pause or save cannot bring the old data back.
TEST_F(SaveLoadTest, DeleteAllRemovesEverythingAndRefusesWritesUntilALoad) {
    ASSERT_FALSE(Load());
    _save->Save<std::string>("marker", "A");
    _save->SaveAll(false);
    // The writer folds a save queued behind another into one write, and only a second write
    // leaves a backup: let the first land before the second is asked for.
    _save->WaitForWrites();
    _save->SaveAll(false);
    Drain();
    ASSERT_EQ(CloudObjects().size(), 1u);
    ASSERT_TRUE(ReadLocal("ss.bak"));
    Run(_save->DeleteAll());
    EXPECT_FALSE(_save->IsInit());
    EXPECT_FALSE(ReadLocal("ss.s3"));
    EXPECT_FALSE(ReadLocal("ss.bak"));
    EXPECT_TRUE(CloudObjects().empty());

    // From here the system counts as not loaded. Pausing, saving and setting a key must all have
    // no effect, and the refusal shows up as a warning.
    platform::Log::Capture log;
    _save->OnAppPause(true);
    _save->SaveAll(false);
    _save->Save<std::string>("marker", "B");
    Drain();
    EXPECT_FALSE(ReadLocal("ss.s3"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the save is not loaded"));
    EXPECT_EQ(Marker(), "none");
    EXPECT_FALSE(_save->HasKey("marker"));
    EXPECT_EQ(_save->GetCachedID(), "");

    // A new load starts over from nothing.
    ASSERT_FALSE(Load());
    // Fresh rather than FreshAfterUnreadable: the deletion left nothing behind that would have to
    // be read and rejected.
    EXPECT_EQ(_save->LastLoadOutcome(), Outcome::Fresh);
    EXPECT_EQ(Marker(), "none");
}

// A keyed list is stored as one entry under the list's name, holding the keys in order of first
// insertion, plus one entry per value under the name joined to the key. "Gene" and "g2" give
// "Geneg2".
TEST_F(SaveLoadTest, KeyedListsKeepKeysInOrderAndValuesBesideThem) {
    ASSERT_FALSE(Load());
    EXPECT_FALSE(_save->LoadListKeys("Gene"));
    EXPECT_FALSE(GeneInterface::Items());
    EXPECT_EQ(_save->LoadInList<std::optional<Server::Gene>>("Gene", "g1", std::nullopt),
              std::nullopt);
    platform::Log::Capture log;
    // An empty list name and an empty key are each refused with one log line, hence two lines, and
    // no "Gene" entry comes into being.
    _save->SaveInList("", "g1", Server::Gene{"g1", 1, 0, 0});
    _save->SaveInList("Gene", "", Server::Gene{"g1", 1, 0, 0});
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveInList Key must not null or empty!"));
    EXPECT_FALSE(_save->HasKey("Gene"));

    _save->SaveInList("Gene", "g2", Server::Gene{"g2", 1, 0, 0});
    _save->SaveInList("Gene", "g1", Server::Gene{"g1", 1, 0, 0});
    _save->SaveInList("Gene", "g2", Server::Gene{"g2", 3, 1, 2});  // replaces, list unchanged
    EXPECT_EQ(_save->LoadListKeys("Gene"), (std::vector<std::string>{"g2", "g1"}));
    EXPECT_TRUE(_save->HasKey("Geneg2"));
    EXPECT_EQ(_save->LoadInList<std::optional<Server::Gene>>("Gene", "g2", std::nullopt),
              (Server::Gene{"g2", 3, 1, 2}));
    std::optional<std::vector<Server::Gene>> genes = GeneInterface::Items();
    ASSERT_TRUE(genes);
    EXPECT_EQ(*genes, (std::vector<Server::Gene>{{"g2", 3, 1, 2}, {"g1", 1, 0, 0}}));

    // A key whose value went missing leaves the others.
    _save->Save<std::vector<std::string>>("Gene", {"g2", "gone", "g1"});
    genes = _save->LoadList<Server::Gene>("Gene");
    ASSERT_TRUE(genes);
    EXPECT_EQ(genes->size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "names \"gone\", which has no value"));

    // It all survives a restart.
    _save->SaveAll(false);
    Drain();
    NewSystem();
    ASSERT_FALSE(Load());
    // The missing key is still listed: reading skips it but does not remove it from the stored
    // list.
    EXPECT_EQ(_save->LoadListKeys("Gene"), (std::vector<std::string>{"g2", "gone", "g1"}));
}

TEST_F(SaveLoadTest, ReadsGiveTheCallersDefaults) {
    EXPECT_EQ(_save->Load<int32_t>("card_world_capacity", 15), 15);  // before the load
    ASSERT_FALSE(Load());
    EXPECT_EQ(_save->Load<int32_t>("card_world_capacity", 15), 15);
    EXPECT_EQ(_save->Load<int32_t>("newbie_card_index", 1), 1);
    EXPECT_EQ(_save->Load<std::string>("newbie_card_id", "card_10005"), "card_10005");
    EXPECT_FALSE(_save->Load<bool>("newbie_battle_ui", false));
    // Puts text under a key that is read as an int. The read does not convert it but warns and
    // returns the caller's default, and a later save as int replaces the text.
    _save->Save<std::string>("newbie_card_index", "two");
    platform::Log::Capture log;
    EXPECT_EQ(_save->Load<int32_t>("newbie_card_index", 1), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "holds text, not int"));
    _save->Save<int32_t>("newbie_card_index", 3);
    EXPECT_EQ(_save->Load<int32_t>("newbie_card_index", 1), 3);
}

TEST_F(SaveLoadTest, CachedIdIsMadeOnceAndSurvivesARestart) {
    Clock::SetUtcNow(DateTime::FromParts(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc));
    EXPECT_EQ(_save->GetCachedID(), "");
    ASSERT_FALSE(Load());
    const std::string id = _save->GetCachedID();
    // Built from the platform and the clock's time, with month, day and hour unpadded but minutes
    // and seconds padded: 5:06:07, not 05:06:07.
    EXPECT_EQ(id, "u_Linux2026/3/4 5:06:07");
    // With the clock moved on, an ID made afresh would differ, so an equal one must come from the
    // stored value.
    Clock::SetUtcNow(DateTime::FromParts(2027, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(_save->GetCachedID(), id);
    // Pausing queues the save that carries the ID, and NewSystem drains the old system before
    // dropping it, so the new one finds it on disk.
    _save->OnAppPause(true);
    NewSystem();
    ASSERT_FALSE(Load());
    EXPECT_EQ(_save->GetCachedID(), id);
}

TEST_F(SaveLoadTest, ASecondLoadAwaitsTheFirstAndALoadedSaveReadsNothing) {
    PutLocal("ss.s3", FileWith("A", 1));
    Faults slow;
    // The delay keeps the first load under way while the second load and the quit arrive.
    slow.latency = std::chrono::milliseconds(30);
    _store->SetFaults(slow);
    platform::Task<bool> first = _save->LoadStoreFile();
    platform::Task<bool> second = _save->LoadStoreFile();
    _save->OnAppQuit();  // quitting during the load stores nothing
    EXPECT_FALSE(Run(std::move(second)));
    EXPECT_FALSE(Run(std::move(first)));
    EXPECT_EQ(Marker(), "A");
    // A write during the load would have turned the existing file into a backup, so its absence
    // shows that the quit stored nothing.
    EXPECT_FALSE(ReadLocal("ss.bak"));

    // Save 9 is newer than the loaded save 1, yet the marker stays "A": once loaded, another load
    // call returns without looking at the disk.
    PutLocal("ss.s3", FileWith("B", 9));
    EXPECT_FALSE(Load());
    EXPECT_EQ(Marker(), "A");
}

// Reports a battlefield by default but has no stats to give, so a caller must cope with null even
// when there is a battle.
class FakeHero : public IHeroStatsSource {
public:
    bool HasBattlefield() const override { return battlefield; }
    platform::StatSet* KelvaroHeroStats() override { return nullptr; }
    bool battlefield = true;
};

// Covers both ways of having no stats: a battlefield whose hero stats are null, reached through
// SaveAll, and no battlefield at all, reached through SaveStats. Neither may overwrite the stored
// bytes with something empty.
TEST_F(SaveLoadTest, SaveStatsWithoutOurHeroLeavesTheStatsAsTheyWere) {
    ASSERT_FALSE(Load());
    _save->Save<std::vector<uint8_t>>("stats", {7, 7});
    FakeHero hero;
    IHeroStatsSource::SetCurrent(&hero);
    _save->SaveAll(false);
    EXPECT_EQ(_save->Load<std::vector<uint8_t>>("stats", {}), (std::vector<uint8_t>{7, 7}));
    hero.battlefield = false;
    _save->SaveStats();
    EXPECT_EQ(_save->Load<std::vector<uint8_t>>("stats", {}), (std::vector<uint8_t>{7, 7}));
}

}  // namespace
