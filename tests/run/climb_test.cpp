/*
 * Plays runs through a rig with a bot that lands the hero with a chosen judgement, and checks
 * score, coins, life, plates, traps, floors, the pursuer and passed friends. A test usually gets
 * the hero going, sets the next plate, lands on it and waits for a move or a game mode. After
 * moves that take the hero off his path, an empty plateFault() shows that the plates still fit his
 * position.
 */
#include "run_view/hero/hero_sprite.h"
#include "run_view/world/dosa_sprite.h"
#include "run_view/world/game_back_layer.h"
#include "run_view/world/plates/magic_zone_sprite.h"
#include "state/dao.h"
#include "tests/support/run_game.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

using enum JumpCheck;

class RunClimb : public testing::Test {
protected:
    /// Lands well twice, so that the hero is under way and about to leave a plate.
    void getGoing(const std::map<int, int>& items = {}) {
        game.start(items);
        game.bot.land(Perfect);
        game.bot.land(Perfect);
    }

    // The plate has to be set before the landing, as it is the one that this landing reaches.
    void landOn(PlateOption option, PlateLimit limit, JumpCheck judgement) {
        game.setNextPlate(option, limit);
        game.bot.land(judgement);
    }

    void awaitMove(MoveState move) {
        game.await("the move", [&] { return game.move() == move; });
    }

    /// The landings that the hero makes on the spot before he gets away.
    int countHops(JumpCheck judgement) {
        const float distance = game.counters().distancePx;
        // Starts at -1 because the landing that carries him away is counted too: no hops take one
        // landing and give 0, three hops take four and give 3. The cap at 10 ends the loop for a
        // hero who never gets away.
        int hops = -1;
        for (; game.counters().distancePx < distance + 100 && hops < 10; ++hops)
            game.bot.land(judgement);
        return hops;
    }

    void fillFeverBar() { game.layers().hud.feverNomalSprite->addFever(100, false); }

    rig::RunGame game;
};

TEST_F(RunClimb, LandingsScoreTheirJudgementAndTheHeightOfTheJump) {
    game.start();
    // The first plates are level and every jump is 2.5 m high, which is worth 12 points.
    game.bot.land(Perfect);
    // 12 points for the height and 6 for the Perfect. A Good adds 3 and a Miss 1, so the totals
    // run 18, 33, 46.
    EXPECT_EQ(game.counters().score, 12 + 6);
    game.bot.land(Good);
    EXPECT_EQ(game.counters().score, 18 + 12 + 3);
    EXPECT_NEAR(game.counters().distancePx, 1600, 0.5);

    const float life = game.life();
    game.bot.land(Miss);
    EXPECT_EQ(game.counters().score, 33 + 12 + 1);
    EXPECT_EQ(game.move(), MoveState::StandUp);
    // The Miss itself costs 5; the other 1.2 is what drains away meanwhile, hence the tolerance.
    EXPECT_NEAR(game.life(), life - 5 - 1.2, 0.2);
    EXPECT_EQ(game.counters().maxCombo, 2);
    EXPECT_EQ(game.counters().combo, 0);

    game.run(3);
    EXPECT_EQ(game.move(), MoveState::Stand);
    EXPECT_EQ(game.counters().coinTotal(), 2 * game.parts().stage.party.hero().jumpCoin + 1);
    // The judged height ran past the plate during the Miss; the next jump must not inherit that.
    game.tap(engine::winCentre());
    // Waits for the last 20 pixels of the fall, where figure and check zone have to be close
    // together.
    game.await("the plate", [&] { return game.move() == MoveState::JumpDown && game.parts().stage.body.gap() < 20; });
    EXPECT_NEAR(game.layers().figure().getPositionY(), game.layers().back.checkZone->getPositionY(), 20);
}

TEST_F(RunClimb, OnlyTheFirstTapOfAFallCounts) {
    getGoing();
    awaitMove(MoveState::JumpUp);
    // A tap on the way up is ignored, and so is the one in the first frame of the fall. The
    // Perfect after them still counts, as the third with the two from getGoing().
    game.tap(engine::winCentre());
    // The frame between the top of the jump and the start of the fall.
    awaitMove(MoveState::JumpDown);
    game.tap(engine::winCentre());
    game.bot.land(Perfect);
    EXPECT_EQ(game.counters().perfectCount, 3);

    awaitMove(MoveState::JumpDown);
    // One frame further into the fall the tap does count. It comes far too early and is a Miss,
    // and the well-timed tap after it changes nothing.
    game.step();
    game.tap(engine::winCentre());
    game.bot.land(Perfect);
    EXPECT_EQ(game.counters().perfectCount, 3);
    EXPECT_EQ(game.counters().missCount, 1);
}

TEST_F(RunClimb, ShieldsAbsorbMissesStrongOneFirst) {
    getGoing({{item::Shield, 1}, {item::StrongItemSlot, item::StrongShield}, {item::StrongShield, 1}});
    game.bot.land(Miss);
    game.run(0.6f);
    EXPECT_FALSE(game.hasItem(InGameItemType::StrongShield));
    EXPECT_TRUE(game.hasItem(InGameItemType::Shield));

    game.bot.land(Miss);
    EXPECT_EQ(game.counters().missCount, 0);
    // Still the two landings from getGoing(): a shielded Miss neither breaks the combo nor adds to
    // it.
    EXPECT_EQ(game.counters().combo, 2);
    game.bot.land(Miss);
    EXPECT_EQ(game.counters().missCount, 1);
}

TEST_F(RunClimb, ItemPlatesPayTheirPrizes) {
    getGoing();
    // Measures the whole gain over a landing on the plate and an ordinary one after it. The
    // closing Miss gives every later measurement the same start.
    const auto coinsOf = [&](PlateOption option) {
        const int before = game.counters().coinTotal();
        landOn(option, PlateLimit::Item, Perfect);
        game.bot.land(Miss);
        game.run(3);
        return game.counters().coinTotal() - before;
    };
    // Its result is dropped because it starts from the combo of getGoing(), unlike the ones that
    // are compared.
    coinsOf(PlateOption::None);
    const int plain = coinsOf(PlateOption::None);
    EXPECT_EQ(coinsOf(PlateOption::DoubleCoin), 2 * plain);
    EXPECT_EQ(coinsOf(PlateOption::Box), 10);

    // Leaves room for the gain of 20, which a nearly full life could cut short.
    game.setLife(30);
    landOn(PlateOption::Life20, PlateLimit::Item, Good);
    const float life = game.life();
    awaitMove(MoveState::JumpDown);
    EXPECT_NEAR(game.life(), life + 20, 1);
    EXPECT_EQ(game.counters().itemBoxCount, 2);
}

TEST_F(RunClimb, APetThatIsSureOfItsChancesAddsToCoinsAndPoints) {
    game.start();
    GameData& pet = *DAO::getInstance()->getGameData();
    // A chance of 1 turns each ability into a certainty, so exact sums can be expected.
    pet.petAbility14 = pet.petAbility17 = pet.petAbility18 = 1;
    pet.petAbility17Count = 3;
    pet.petAbility18Count = 2;
    landOn(PlateOption::DoublePoints, PlateLimit::Item, Perfect);
    // The plate doubles the 6 points of the Perfect but not the 12 for height, and the pet triples
    // the sum: 24 times 3 is 72.
    EXPECT_EQ(game.counters().score, (12 + 2 * 6) * 3);

    game.run(3);
    EXPECT_EQ(game.counters().coinTotal(), (game.parts().stage.party.hero().jumpCoin + 1 + 2) * 2);
}

TEST_F(RunClimb, AGoodOnABombIsAlsoAMiss) {
    getGoing();
    landOn(PlateOption::BombTrap, PlateLimit::Perfect, Perfect);
    EXPECT_EQ(game.move(), MoveState::Ready);

    landOn(PlateOption::BombTrap, PlateLimit::Perfect, Good);
    EXPECT_EQ(game.move(), MoveState::StandUp);
    EXPECT_EQ(game.counters().goodCount, 1);
    EXPECT_EQ(game.counters().missCount, 1);
    // The two landings of getGoing() and the dodged bomb make 3; the Good that set off the second
    // bomb does not make it 4.
    EXPECT_EQ(game.counters().maxCombo, 3);
}

TEST_F(RunClimb, AShockTakesSixTaps) {
    getGoing();
    landOn(PlateOption::ShockTrap, PlateLimit::Perfect, Good);
    for (int tap = 0; tap < 6; ++tap) {
        // Checked before each tap, so a hero who is freed after fewer than six fails here.
        EXPECT_EQ(game.move(), MoveState::Stunned);
        game.tap(engine::winCentre());
    }
    EXPECT_EQ(game.move(), MoveState::Ready);
}

TEST_F(RunClimb, ADetourLeadsToNewPlates) {
    getGoing();
    const float height = game.parts().stage.body.height();
    game.setNextPlate(PlateOption::DetourTrap, PlateLimit::Perfect);
    // Read before the landing, because the track's current jump is a different one afterwards.
    const float rise = game.parts().stage.track.current().jumpInfo.risePx;
    game.bot.land(Good);
    game.bot.land(Perfect);
    // The jump's own rise and then 160 pixels more, a metre by the scale in which ten metres are
    // 1600.
    EXPECT_EQ(game.parts().stage.body.height(), height + rise + 160);
    EXPECT_EQ(game.plateFault(), "");
}

TEST_F(RunClimb, AHopTrapHoldsForThreeHopsUnlessDodgedOrShielded) {
    getGoing({{item::Shield, 1}});
    // The shield takes the Miss, so the trap does not close and he leaves at the first landing.
    landOn(PlateOption::HopTrap, PlateLimit::Perfect, Miss);
    EXPECT_EQ(countHops(Good), 0);
    EXPECT_EQ(game.plateFault(), "");

    landOn(PlateOption::HopTrap, PlateLimit::Perfect, Good);
    // The shield is used up now, so a Good springs the trap, while the Perfect below dodges it.
    EXPECT_EQ(countHops(Good), 3);
    landOn(PlateOption::HopTrap, PlateLimit::Perfect, Perfect);
    EXPECT_EQ(countHops(Good), 0);
    EXPECT_EQ(game.plateFault(), "");
}

TEST_F(RunClimb, AMissDuringHopsFreesTheHeroForGood) {
    getGoing();
    landOn(PlateOption::HopTrap, PlateLimit::Perfect, Good);
    game.bot.land(Miss);
    // No fever starts while a trap holds the hero.
    fillFeverBar();
    // The dash can start only once the trap has let go, so reaching it within the limit proves
    // that the Miss freed him.
    game.bot.playUntil(
        "the dash", [&] { return game.mode() == GameMode::CoinFever; }, 2);
}

TEST_F(RunClimb, AFeverThatFallsDueOnAFloorJumpWaitsForTheNextJump) {
    getGoing();
    landOn(PlateOption::FloorSpring, PlateLimit::None, Perfect);
    // The bar fills while the spring is already carrying him up. The dash must come after the
    // arrival on floor 2 and not during the change.
    fillFeverBar();
    game.bot.playUntil("the dash", [&] { return game.mode() == GameMode::CoinFever; });
    EXPECT_EQ(game.floor(), 2);
    EXPECT_FALSE(game.parts().stage.world.isChangingFloor());
    game.bot.land(Perfect);
    EXPECT_EQ(game.plateFault(), "");
}

TEST_F(RunClimb, AFloorJumpWithNoLifeLeftStillArrives) {
    getGoing({{item::Shield, 1}});
    game.setNextPlate(PlateOption::FloorSpring);
    // Life runs out with the spring still ahead. The run may only end in the offers once the floor
    // has changed, with the base exactly one floor height higher.
    game.setLife(0);
    game.bot.playUntil("the offers", [&] { return game.state() == GameState::OfferShop; });
    EXPECT_EQ(game.floor(), 2);
    EXPECT_EQ(game.parts().stage.world.floorBaseY(), kGroundY + kFloorHeight);
    EXPECT_EQ(game.plateFault(), "");
}

TEST_F(RunClimb, AStalledFrameCannotCarryTheHeroPastHisPlate) {
    getGoing();
    for (const MoveState move : {MoveState::JumpUp, MoveState::JumpDown}) {
        awaitMove(move);
        game.run(0.1f);
        // A single frame of three seconds in the middle of the move, tried once rising and once
        // falling. The landing after it must still find its plate.
        game.step(3);
        game.bot.land(Perfect);
        EXPECT_EQ(game.plateFault(), "");
    }
}

TEST_F(RunClimb, LifeHoldsOnAFloorSpring) {
    getGoing();
    landOn(PlateOption::FloorSpring, PlateLimit::None, Miss);
    // Read after the landing, so the price of the Miss is not in it. Exact equality shows that the
    // usual drain stands still.
    const float life = game.life();
    game.run(3);
    EXPECT_EQ(game.life(), life);
}

TEST_F(RunClimb, AParachuteCarriesAStumblingHeroToNewPlates) {
    game.start();
    game.layers().hud.itemBoxSprite->setItemBox({InGameItemType::Parachute});
    game.bot.playUntil("some height", [&] { return game.parts().stage.body.height() > 1500; });
    game.bot.land(Perfect);
    game.parts().stage.track.enchant(PlateOption::LastFever);
    game.bot.playUntil("the parachute", [&] { return game.move() == MoveState::ParachuteUp; });
    const float height = game.parts().stage.body.height();
    awaitMove(MoveState::Stand);
    // Half the 1600 pixels of a plain stumble. The start above 1500 keeps the ground from cutting
    // the drop short.
    EXPECT_EQ(game.parts().stage.body.height(), height - 800);
    EXPECT_EQ(game.plateFault(), "");
}

TEST_F(RunClimb, AStumbleFallsTenMetresOrSlidesAlongTheGround) {
    game.start();
    const HeroBody& body = game.parts().stage.body;
    // From little more than 300 pixels the fall of 1600 meets the ground and turns into a slide of
    // 480. From above 2000 he lands in the air and does not move forward.
    for (const auto& [fromAbove, slide] : {std::pair{300.0f, 480.0f}, {2000.0f, 0.0f}}) {
        game.bot.playUntil("some height",
                           [&, least = fromAbove] { return game.move() == MoveState::Ready && body.height() > least; });
        // Only the last fever ends in a stumble, and that one stays in place.
        game.parts().stage.track.enchant(PlateOption::LastFever);
        game.bot.playUntil("the stumble", [&] { return game.move() == MoveState::Miss; });
        // Back to ordinary plates, or the second pass would begin under the same enchantment.
        game.parts().stage.track.enchant(PlateOption::None);

        const float height = body.height();
        const float distance = game.counters().distancePx;
        awaitMove(MoveState::Stand);
        EXPECT_EQ(body.height(), std::max(height - 1600, kGroundY));
        EXPECT_NEAR(game.counters().distancePx, distance + slide, 0.5);
        EXPECT_EQ(game.plateFault(), "");
    }
}

TEST_F(RunClimb, LowLifeBringsThePursuerAndTheAlarm) {
    game.start();
    game.bot.playUntil("the air", [&] { return game.parts().stage.body.height() > 500; });
    EXPECT_TRUE(game.layers().back.farPursuer->isVisible());

    const float full = game.parts().stage.party.hero().startLife;
    for (const float share : {0.59f, 0.29f}) {
        // Asked at the start of both passes: 0.59 of the full life brings the pursuer without the
        // alarm, and only 0.29 sets it off.
        EXPECT_FALSE(game.heard("sound/game_alert_01.mp3"));
        game.bot.land(Miss);
        game.setLife(share * full);
        // His attack misses and he falls back to following, which has to be over before the next
        // pass can provoke another.
        game.await(
            "the attack", [&] { return game.parts().pursuer.step() == PursuerStep::FlyMiss; }, 2);
        game.await(
            "his fall", [&] { return game.parts().pursuer.step() == PursuerStep::Follow; }, 3);
    }
    EXPECT_TRUE(game.heard("sound/game_alert_01.mp3"));
}

TEST_F(RunClimb, ThePursuerTripsOverAHeroWhoFallsOnTheGround) {
    // The item for a last fever lets the hero go on after his life is gone, long enough for the
    // pursuer to run in and slide.
    game.start({{item::LastFever, 1}});
    game.setLife(0);
    game.await("his run", [&] { return game.parts().pursuer.step() == PursuerStep::RunIn; });
    game.await(
        "his slide", [&] { return game.parts().pursuer.step() == PursuerStep::Slide; }, 2);
    game.bot.playToResult(5);
    EXPECT_FALSE(game.layers().figure().isVisible());
    EXPECT_TRUE(game.findPicture("cha_01_intro_01.png"));
}

TEST_F(RunClimb, FriendsArePassedOneALanding) {
    game.backend.seedRanking(3);
    game.login();
    int score = 3;
    for (const Ref<VeltraRankDTO>& row : DAO::getInstance()->rankings.veltraRankInfoAll) {
        row->bRankFlag = row->strUserName.starts_with("Rival");
        // Rival1 gets a score out of reach, while the other rows get 3, 2, 1 and so on, which the
        // 18 points of one Perfect already beat.
        row->nGameScore = row->strUserName == "Rival1" ? 1'000'000 : score--;
    }
    game.startSingle();
    const FriendRace& race = game.parts().stage.friends;
    ASSERT_EQ(race.friends().size(), 3u);
    // Both low scores are beaten by the first landing, yet they are passed one at a time. The
    // third landing passes nobody, as Rival1 is left.
    for (const std::size_t passed : {1, 2, 2}) {
        game.bot.land(Perfect);
        EXPECT_EQ(race.passedFriends().size(), passed);
    }

    game.setLife(0);
    game.bot.playToResult();
    game.run(10);
    // The end of the run does not change this: the second friend stays passed and the one with a
    // million points does not.
    EXPECT_TRUE(race.friends()[1]->isPassed);
    EXPECT_FALSE(race.friends()[2]->isPassed);
}

} // namespace
} // namespace jolvak
