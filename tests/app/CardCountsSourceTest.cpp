// The game-state source answers the card counts from the card table in the scene, 0 without one.
#include <gtest/gtest.h>

#include "app/GameStateSource.h"
#include "platform/scene/GameObject.h"
#include "run/cards/CardWorldManager.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;

class CardCountsSourceTest : public PlatformTest {};

TEST_F(CardCountsSourceTest, TheCardCountsComeFromTheTableWhileThereIsOne) {
    const GameStateSource source;
    EXPECT_EQ(source.CardCount(), 0);
    EXPECT_EQ(source.CardPackageCount(), 0);
    GameObject* node = GameObject::CreateUI("Table");
    auto* table = node->AddComponent<CardWorldManager>();
    table->AllCardCount = 3;
    table->AllCardPackageCount = 2;
    EXPECT_EQ(source.CardCount(), 3);
    EXPECT_EQ(source.CardPackageCount(), 2);
    GameObject::DestroyImmediate(node);
    EXPECT_EQ(source.CardCount(), 0);
    EXPECT_EQ(source.CardPackageCount(), 0);
}

}  // namespace
