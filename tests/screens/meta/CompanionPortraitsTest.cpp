// The spouses' portraits: every sex and spouse id the heir rules can draw has its sprite in the
// Companion atlas, the prefix following the heir's sex.
#include <gtest/gtest.h>

#include <string>

#include "core/AssetsManager.h"
#include "core/AtlasType.h"
#include "core/CoreReset.h"

namespace {

class CompanionPortraitsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreForTests(); }
    void TearDown() override { ResetCoreForTests(); }
};

TEST_F(CompanionPortraitsTest, EverySpouseIdHasAPortraitForBothSexes) {
    const std::string atlas = AtlasTypeName(AtlasType::Companion);
    for (const char* prefix : {"Male_", "Female_"}) {
        for (int race : {1, 2, 4}) {
            for (int digit = 0; digit < 10; ++digit) {
                const std::string name = prefix + std::to_string(race * 1000 + digit);
                EXPECT_NE(AssetsManager::GetSprite(atlas, name), nullptr) << name;
            }
        }
    }
}

}  // namespace
