/*
 * Damages saved files in many ways and checks what a load falls back to: the backup, the cloud
 * copy or a new game. MakeProfile produces real save bytes, the edit helpers or raw byte changes
 * spoil them, LoadDamaged places them and loads, and FallBack and ExpectProfile say what has to
 * come out. Both tests run the same table, which goes from unreadable bytes over single flipped
 * bits to readable files with one bad entry. Each load follows a restart, so no case sees what the
 * one before it left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "SaveProfile.h"
#include "data/DataMgr.h"
#include "data/Genealogy.h"
#include "data/PropertyId.h"
#include "platform/base/Log.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"

namespace {

using json = nlohmann::ordered_json;
using platform::LogLevel;
using Outcome = SaveLoadOutcome;

// Where the damage goes, and what the load must then fall back to.
enum class Target { File, BothFiles, CloudCopy, Everything };

class SaveCorruptionTest : public SaveTest {
protected:
    // Two saves of the same progress, one after the other, with the numbers that a good load has
    // to bring back.
    struct Profile {
        std::string first;   // the file after one full save
        std::string second;  // after the next one (a later save)
        int rank = 0;
        int generations = 0;
    };

    Profile MakeProfile(int generations, int bagItems) {
        EXPECT_FALSE(Load());
        SaveProfile::Fill(generations, bagItems, 3);
        // 20 differs from the default of 15 that the table passes when it reads this key, so a 15
        // there means the saved value was dropped.
        _save->Save<int32_t>("card_world_capacity", 20);
        _save->SaveAll(false);
        Drain();
        Profile profile;
        profile.first = *ReadLocal("ss.s3");
        // Nothing changes before this second save. Its bytes hold the same progress but count as
        // later, which the cloud cases need.
        _save->SaveAll(false);
        Drain();
        profile.second = *ReadLocal("ss.s3");
        profile.rank = Server::DataMgr::Get<int32_t>(Server::PropertyId::Rank);
        profile.generations = generations;
        return profile;
    }

    // A clean start with the damaged bytes placed at the target; the load's outcome.
    Outcome LoadDamaged(const Profile& profile, Target target, const std::string& damaged) {
        Restart();
        switch (target) {
            case Target::File:
                PutLocal("ss.s3", damaged);
                PutLocal("ss.bak", profile.first);
                break;
            // With both local files spoilt, the cloud holds the only good copy.
            case Target::BothFiles:
                PutLocal("ss.s3", damaged);
                PutLocal("ss.bak", damaged);
                PutCloud(profile.first);
                break;
            // The good local file needs no backup beside it here, as a bad cloud copy must not
            // cost anything.
            case Target::CloudCopy:
                PutLocal("ss.s3", profile.first);
                PutCloud(damaged);
                break;
            // No cloud copy is placed, so nothing readable is left anywhere.
            case Target::Everything:
                PutLocal("ss.s3", damaged);
                PutLocal("ss.bak", damaged);
                break;
        }
        EXPECT_FALSE(Load());
        return _save->LastLoadOutcome();
    }

    // The player's progress came back whole.
    void ExpectProfile(const Profile& profile) {
        EXPECT_EQ(Server::DataMgr::Get<int32_t>(Server::PropertyId::Rank), profile.rank);
        // The record with the highest id is the one looked for, which shows that the list was
        // loaded to its end.
        EXPECT_TRUE(Server::DataMgr::IsFindItem<Server::Genealogy>(profile.generations));
    }

    // What an unreadable copy at the target falls back to.
    static Outcome FallBack(Target target) {
        switch (target) {
            case Target::File:
                return Outcome::Backup;
            case Target::BothFiles:
                return Outcome::Cloud;
            case Target::CloudCopy:
                return Outcome::Local;
            case Target::Everything:
                return Outcome::FreshAfterUnreadable;
        }
        // Each of the four targets returns inside the switch, so this is reached only by a value
        // outside the enum.
        return Outcome::Failed;
    }

    void RunTable(int bytesGenerations);

    // The file with one change made to its parsed container.
    static std::string Edited(const std::string& file, const std::function<void(json&)>& edit) {
        // The ordered JSON type keeps members in file order, so the result differs from a real
        // save only by the edit.
        json root = json::parse(file);
        edit(root);
        return root.dump();
    }
    // The file with one change made to its player-data snapshot.
    static std::string EditedSnapshot(const std::string& file,
                                      const std::function<void(json&)>& edit) {
        return Edited(file, [&](json& root) {
            // The snapshot is JSON text inside a string value. It has to be parsed on its own and
            // put back as a string, or the edit would also change the kind of the value.
            json snapshot = json::parse(root["values"]["datamgr"]["v"].get<std::string>());
            edit(snapshot);
            root["values"]["datamgr"]["v"] = snapshot.dump();
        });
    }
    // The first genealogy element's record, edited.
    static std::string EditedGenealogy(const std::string& file,
                                       const std::function<void(json&)>& edit) {
        return EditedSnapshot(file, [&](json& snapshot) {
            for (json& group : snapshot) {
                if (group["TypeName"] != "Server.Genealogy")
                    continue;
                json& element = group["Elements"][0];
                // A record is once more JSON text inside a string, so the damage stays within this
                // one element and the levels around it remain valid.
                json record = json::parse(element["value"].get<std::string>());
                edit(record);
                element["value"] = record.dump();
            }
        });
    }
};

// The whole table. The damage that breaks bytes runs on `bytesGenerations` (one generation in
// every test run, thirty in the acceptance run); damage inside a readable file on both sizes.
void SaveCorruptionTest::RunTable(int bytesGenerations) {
    // A fixed seed repeats the same cuts and flips in each run. All sections draw from this one
    // stream, so a case added early changes the later ones.
    std::mt19937 random(2026);
    const Target targets[] = {Target::File, Target::BothFiles, Target::CloudCopy,
                              Target::Everything};
    const Profile small = MakeProfile(1, 3);
    const Profile large = MakeProfile(30, 54);
    const Profile& bytesProfile = bytesGenerations == 1 ? small : large;

    // Damage that leaves nothing readable: the fall-back is taken, nothing of the bytes is used.
    for (Target target : targets) {
        SCOPED_TRACE(static_cast<int>(target));
        const Profile& p = bytesProfile;
        // The cloud case spoils the later save. It would win over the local file if it were good,
        // so an outcome of Local shows that it was dropped for its damage and not for its age.
        const std::string& victim = target == Target::CloudCopy ? p.second : p.first;
        // Valid JSON is not enough: a root that is no object, format 2 or a snapshot that is no
        // array makes the whole file unreadable. The last entry puts an invalid UTF-8 pair at byte
        // 60, as c3 needs a continuation byte and 28 is none.
        std::vector<std::string> broken = {
            "",
            "[1,2,3]",
            "\"text\"",
            Edited(victim, [](json& r) { r["format"] = 2; }),
            Edited(victim,
                   [](json& r) {
                       // An unknown type tag costs the whole file, while a known tag of the wrong
                       // kind, tested further down, costs only its own key.
                       r["values"]["x"] = {{"t", "float"}, {"v", 1}};
                   }),
            EditedSnapshot(victim, [](json& s) { s = json::object(); }),
            Edited(victim, [](json& r) { r["values"]["datamgr"]["v"] = "{\"a\":1}"; }),
            Edited(victim,
                   [](json& r) {
                       // Ten thousand nested arrays are valid JSON, but a reader that recurses
                       // without a limit could run out of stack on them.
                       r["values"]["datamgr"]["v"] =
                           std::string(10000, '[') + std::string(10000, ']');
                   }),
            victim.substr(0, 40) + std::string(10000, '[') + std::string(10000, ']'),
            victim.substr(0, 60) + "\xc3\x28" + victim.substr(60)};
        // The largest cut is one byte short of the full length, so the undamaged file is never
        // among the broken ones.
        std::uniform_int_distribution<size_t> cut(0, victim.size() - 1);
        // Every target gets cuts; the first file, where a killed write would leave one, most.
        const int cuts = target == Target::File ? 200 : 50;
        for (int i = 0; i < cuts; ++i)
            broken.push_back(victim.substr(0, cut(random)));
        std::string noise(victim.size(), '\0');
        for (char& c : noise)
            c = static_cast<char>(random());
        broken.push_back(noise);
        for (const std::string& bytes : broken) {
            // A new capture for each load keeps a line logged by an earlier case from satisfying
            // these checks.
            platform::Log::Capture log;
            EXPECT_EQ(LoadDamaged(p, target, bytes), FallBack(target)) << bytes.substr(0, 80);
            // A bad cloud copy is only worth a warning. A bad ss.s3 is an error, and its bytes are
            // kept in exactly one file under a corrupt name.
            if (target == Target::CloudCopy) {
                EXPECT_TRUE(log.Contains(LogLevel::Warning, "is skipped"));
            } else {
                EXPECT_TRUE(log.Contains(LogLevel::Error, "ss.s3 is unreadable"));
                EXPECT_EQ(CountFiles("ss.s3.corrupt-"), 1);
            }
            if (target == Target::Everything) {
                EXPECT_TRUE(
                    log.Contains(LogLevel::Error, "a new game starts. Kept: ss.s3.corrupt-"));
                EXPECT_FALSE(Server::DataMgr::IsFindItem<Server::Genealogy>(1));
            } else {
                ExpectProfile(p);
            }
        }
    }

    // Flipped bytes may leave a readable file (a digit for a digit): then it is what loads.
    for (Target target : targets) {
        SCOPED_TRACE(static_cast<int>(target));
        const std::string& victim =
            target == Target::CloudCopy ? bytesProfile.second : bytesProfile.first;
        std::uniform_int_distribution<size_t> at(0, victim.size() - 1);
        for (int i = 0; i < 30; ++i) {
            std::string bytes = victim;
            // Flips one bit of one byte. Bit 0 turns the digit 0 into 1, for example, which leaves
            // a readable file with another number.
            bytes[at(random)] ^= static_cast<char>(1 << (random() % 8));
            const bool readable = platform::SaveFile::Read(bytes).ok;
            const Outcome outcome = LoadDamaged(bytesProfile, target, bytes);
            if (!readable) {
                EXPECT_EQ(outcome, FallBack(target));
            } else {
                // A readable file may still lose, for instance when the flip lowers the save
                // number of the cloud copy. The progress is not compared, as the flip may have
                // changed it.
                EXPECT_TRUE(outcome == FallBack(target) || outcome == Outcome::Local ||
                            outcome == Outcome::Cloud);
            }
        }
    }

    // Damage inside a readable file: the bad value reads as its default, the bad element is
    // skipped, and everything else loads.
    for (const Profile* p : {&small, &large}) {
        SCOPED_TRACE(p->generations);
        struct Case {
            const char* name;
            std::string bytes;
            const char* logLine;
            // The capacity lies outside the snapshot, so it tells whether the other keys survived:
            // 20 if so, 15 if this key itself was the damaged one. With defaultsOnly the whole
            // snapshot is lost.
            bool genealogyOneSkipped;
            int capacity;
            bool defaultsOnly = false;
        };
        const std::vector<Case> cases = {
            {"wrong-kind key",
             Edited(p->first,
                    [](json& r) {
                        // The text would convert to 20, but a value of the wrong kind must not be
                        // converted.
                        r["values"]["card_world_capacity"] = {{"t", "text"}, {"v", "20"}};
                    }),
             "holds text, not int", false, 15},
            {"int beyond 32 bits",
             Edited(p->first,
                    [](json& r) { r["values"]["card_world_capacity"]["v"] = 4294967296LL; }),
             "is not a valid int", false, 15},
            {"wrong-kind record member",
             EditedGenealogy(p->first, [](json& record) { record["Id"] = "one"; }),
             "DeserializeObjectError", true, 20},
            {"record member beyond 32 bits",
             EditedGenealogy(p->first, [](json& record) { record["Id"] = 4294967297LL; }),
             "DeserializeObjectError", true, 20},
            {"unknown TypeName",
             EditedSnapshot(
                 p->first,
                 [](json& s) {
                     s.push_back({{"TypeName", "Server.Nope"}, {"Elements", json::array()}});
                 }),
             "unknown type name", false, 20},
            {"snapshot of the wrong kind",
             Edited(p->first,
                    [](json& r) {
                        r["values"]["datamgr"] = {{"t", "int"}, {"v", 5}};
                    }),
             "holds int, not text", false, 20, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            for (Target target : {Target::File, Target::CloudCopy}) {
                platform::Log::Capture log;
                // A high save number makes the cloud copy the later one. Without it the good local
                // file could be loaded and the damage would never be read.
                const std::string bytes = target == Target::CloudCopy
                                              ? Edited(c.bytes, [](json& r) { r["save"] = 99; })
                                              : c.bytes;
                const Outcome outcome = LoadDamaged(*p, target, bytes);
                EXPECT_EQ(outcome, target == Target::File ? Outcome::Local : Outcome::Cloud);
                EXPECT_EQ(_save->Load<int32_t>("card_world_capacity", 15), c.capacity);
                EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logLine) ||
                            log.Contains(LogLevel::Error, c.logLine));
                if (c.defaultsOnly) {
                    EXPECT_FALSE(Server::DataMgr::IsFindItem<Server::Genealogy>(1));
                    // The checks that follow need data from the snapshot, which this case has
                    // lost.
                    continue;
                }
                EXPECT_EQ(Server::DataMgr::Get<int32_t>(Server::PropertyId::Rank), p->rank);
                EXPECT_EQ(Server::DataMgr::IsFindItem<Server::Genealogy>(1),
                          !c.genealogyOneSkipped);
                // With one generation this would be the record just checked. With thirty it shows
                // that skipping the first record does not stop the rest.
                if (p->generations > 1) {
                    EXPECT_TRUE(Server::DataMgr::IsFindItem<Server::Genealogy>(p->generations));
                }
            }
        }
    }
}

TEST_F(SaveCorruptionTest, CorruptFilesLoadBackupCloudOrFreshProfile) {
    RunTable(1);
}

// Label acceptance (registered in CMakeLists.txt, not run by scripts/test).
TEST_F(SaveCorruptionTest, DISABLED_AcceptanceWholeTableOn30Generations) {
    // GoogleTest skips tests with the DISABLED_ prefix unless it is told to run them too.
    RunTable(30);
}

}  // namespace
