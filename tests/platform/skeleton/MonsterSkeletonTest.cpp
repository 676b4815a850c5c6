/*
 * Holds the shipped monster data and skeletons against each other, so that a monster added to one
 * but not the other fails here rather than on screen. Ids are first grouped by race from the JSON
 * table; each race's skeleton is then loaded and its skins, animations, closing events and visible
 * slots are checked.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/base/Paths.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonDataAsset.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;

class MonsterSkeletonTest : public PlatformTest {};

// The shipped monster skeletons, one per race, against the shipped monster table: every monster
// has a skin in its race's skeleton, and every skeleton has what the monster cells play.
TEST_F(MonsterSkeletonTest, EveryRaceHasASkinPerMonsterAndTheAnimationsTheCellsPlay) {
    std::ifstream in(Paths::AssetRoot() / "TextAsset/JsonConfig/tbmonster.json");
    nlohmann::json monsters = nlohmann::json::parse(in);
    // The position is the table's raceType, 0 for "Red" to 4 for "Yellow", so the order matters.
    const char* races[] = {"Red", "Green", "Blue", "Purple", "Yellow"};
    std::map<int, std::set<std::string>> ids;
    for (const auto& m : monsters) ids[m["raceType"].get<int>()].insert(m["id"].get<std::string>());

    for (int race = 0; race < 5; ++race) {
        std::string path = std::string("Spine/UI/Monster/") + races[race];
        auto asset = SkeletonDataAsset::Load(path);
        ASSERT_NE(asset, nullptr) << path;
        const auto& data = asset->GetSkeletonData();
        std::set<std::string> skins;
        for (const auto& skin : data->skins) {
            if (skin->Name() != "default") skins.insert(skin->Name());
        }
        // Compared as sets, so a skin without a monster fails as well as a monster without a skin.
        EXPECT_EQ(skins, ids[race]) << path;
        ASSERT_NE(data->FindAnimation("moren"), nullptr) << path;
        for (const char* oneShot : {"dianji", "attack", "crit"}) {
            const Animation* a = data->FindAnimation(oneShot);
            ASSERT_NE(a, nullptr) << path << " " << oneShot;
            ASSERT_FALSE(a->events.empty()) << path << " " << oneShot;
            const auto& last = a->events.back();
            EXPECT_EQ(data->events[static_cast<size_t>(last.eventIndex)].name, "over") << oneShot;
            // The "over" event must fall on the very end of the animation.
            EXPECT_FLOAT_EQ(last.time, a->duration) << oneShot;
        }
        // Each monster's skin shows its own body and head over the shared parts.
        for (const std::string& id : ids[race]) {
            Skeleton s(data);
            ASSERT_TRUE(s.SetSkin(id));
            // Refills the slots from the skin just chosen; the attachments are read from the slots
            // below.
            s.SetSlotsToSetupPose();
            for (const char* slot : {"body", "head", "eyes", "arm_front", "shadow"}) {
                auto* shown = dynamic_cast<const RegionAttachment*>(
                    s.Slots()[static_cast<size_t>(s.FindSlotIndex(slot))].attachment.get());
                ASSERT_NE(shown, nullptr) << path << " " << id << " " << slot;
            }
        }
    }
}

}  // namespace
