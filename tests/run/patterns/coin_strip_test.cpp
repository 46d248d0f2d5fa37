/*
 * Lays out a strip of coins, scrolls it past a hero and checks which coins pay. Payment has two
 * stages: advance marks the coins within reach, and dropPaidCoins removes them only after their
 * flight has had time to end.
 */
#include "run/patterns/coin_strip.h"
#include "tests/support/stages/world_stage.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

class CoinDash : public testing::Test {
protected:
    rig::WorldStage world;
    Node* batch = world.add(Node::create(), 1);
    CoinStrip strip{*batch};
};

TEST_F(CoinDash, TheMapsLieSideBySideFromTheBottomRowUp) {
    strip.drowCoinMap({1000, 64});
    const CoinSprite& first = *strip.coins().front();
    EXPECT_EQ(first.getPosition(), Vec2(1000, 124));
    EXPECT_EQ(first.scoreValue, 2);
    EXPECT_EQ(strip.coins()[1]->coinValue, 5);
    const CoinSprite& last = *strip.coins().back();
    // The strip has 144 columns, 60 pixels apart, and the fifth row lies at 64 + 5 * 60 = 364.
    EXPECT_EQ(last.getPosition(), Vec2(1000 + 143 * 60, 364));
    EXPECT_EQ(last.scoreValue, 1);
}

TEST_F(CoinDash, CoinsWithinReachPayAndTheRestPassBy) {
    strip.drowCoinMap({1000, 64});
    const std::size_t laid = strip.coins().size();
    const Ref<CoinSprite> outOfReach = strip.coins()[2];

    // Reaches the lower two of the first column, and no others.
    strip.advance({940, 154}, -10);
    strip.advance({0, 0}, -10);
    EXPECT_EQ(outOfReach->getPositionX(), 980);
    // The two coins are taken but still on their way, so none can be dropped yet.
    EXPECT_EQ(strip.dropPaidCoins(), 0);
    world.run(2.5f);
    EXPECT_EQ(strip.dropPaidCoins(), 2);
    EXPECT_EQ(strip.coins().size(), laid - 2);
    EXPECT_EQ(world.till->coins, 5);
    EXPECT_EQ(world.till->points, 2);

    strip.fadeOut();
    world.run(0.1f);
    EXPECT_EQ(outOfReach->getOpacity(), 0);
    strip.clear();
    EXPECT_TRUE(batch->getChildren().empty());
}

} // namespace
} // namespace jolvak
