/*
 * Puts single sprites on a world stage, starts one of their actions, lets time run and checks
 * which frames show and what state is left behind. The fixture finds pictures by frame name
 * anywhere in the world, so effects that a sprite adds beside itself are seen too. Time goes on
 * from one check to the next, which makes a row of comesToShow() calls a check of their order.
 */
#include "run_view/world/dosa_sprite.h"
#include "run_view/world/in_game_item_box.h"
#include "run_view/world/meteors/meteo_sprite.h"
#include "run_view/world/plates/magic_zone_sprite.h"
#include "run_view/world/plates/plate_sprite.h"
#include "tests/support/stages/world_stage.h"

#include <gmock/gmock.h>

namespace jolvak {
namespace {

class WorldSprites : public testing::Test {
protected:
    PlateSprite* addPlate(PlateOption option, PlateType type = PlateType::Block5) {
        return world.add(PlateSprite::create(1, type, option, PlateLimit::None));
    }
    bool shows(std::string_view frameName) const { return world.findPicture(frameName) != nullptr; }
    // Waits up to the limit of 2 for the frame and stops as soon as it shows, so a following call
    // starts from there. Expecting false waits out the whole limit.
    bool comesToShow(std::string_view frameName) {
        return world.runUntil([&] { return shows(frameName); }, 2);
    }

    rig::WorldStage world;
};

TEST_F(WorldSprites, ABoxPlateOffersOnlyABetterBox) {
    using enum BoxType;
    // A roll below 60 stands for Bronze, from 60 for Silver and from 90 for Gold, and an offer no
    // better than the best box so far becomes None. So 89 gives Silver over Bronze but nothing
    // over Silver.
    const std::tuple<int, BoxType, BoxType> cases[] = {{59, None, Bronze}, {60, None, Silver},   {90, None, Gold},
                                                       {59, Bronze, None}, {89, Bronze, Silver}, {89, Silver, None},
                                                       {99, Silver, Gold}, {99, Gold, None}};
    for (const auto& [roll, best, offered] : cases)
        EXPECT_EQ(offeredBox(roll, best), offered) << roll;

    const PlateSprite* plate = addPlate(PlateOption::Box);
    // The plate picks its own kind, so the expected frame is built from what it picked.
    EXPECT_TRUE(shows(fmt::format("ingame_box{}.png", static_cast<int>(plate->boxKind))));
}

TEST_F(WorldSprites, ASpringOnTheGroundShowsAloneAndBouncesOnce) {
    PlateSprite* plate = addPlate(PlateOption::BigSpring, PlateType::Hidden);
    // The plate itself stays unseen, and what shows below is the spring's own picture.
    EXPECT_EQ(plate->getOpacity(), 0);
    plate->showAction();
    // The bounce passes frame 07 and comes back to 01. Frame 02 not showing after that proves that
    // it does not start over.
    EXPECT_TRUE(comesToShow("game_ui_plateOption_spring_02_07.png"));
    EXPECT_TRUE(comesToShow("game_ui_plateOption_spring_02_01.png"));
    EXPECT_FALSE(comesToShow("game_ui_plateOption_spring_02_02.png"));
}

TEST_F(WorldSprites, AShockTrapSparksFromItsUseOn) {
    PlateSprite* plate = addPlate(PlateOption::ShockTrap);
    EXPECT_FALSE(comesToShow("game_ui_plateOption_electric_01.png"));
    plate->showAction();
    // Long enough for a single run of sparks to be over, so frame 03 coming up afterwards means
    // that they repeat.
    world.run(3);
    EXPECT_TRUE(comesToShow("game_ui_plateOption_electric_03.png"));
}

TEST_F(WorldSprites, TheMarkShowsTheJudgementAndTheDistance) {
    struct Case {
        float zoneScale, difference;
        JumpCheck judgement;
        float markScale;
        Color3 color;
    };
    MagicZoneSprite& zone = *world.back->checkZone;
    // The mark is scaled by the zone's scale times 1 + difference / 224: 1.2 * 1.5 = 1.8 and 1 *
    // 1.25 = 1.25. A difference of -224 would give 0 and is held at 0.5. A Perfect takes the
    // zone's own scale whatever the difference, here 1.15 in spite of -80.
    for (const Case& tap : {Case{1.2f, 112, JumpCheck::Miss, 1.8f, {210, 0, 0}},
                            {1, -224, JumpCheck::Good, 0.5f, {80, 230, 0}},
                            {1.15f, -80, JumpCheck::Perfect, 1.15f, {255, 135, 0}},
                            {1, 56, JumpCheck::None, 1.25f, {255, 135, 0}}}) {
        zone.setMark(tap.zoneScale, tap.difference, tap.judgement);
        EXPECT_FLOAT_EQ(zone.zoneImage->getScale(), tap.zoneScale);
        EXPECT_FLOAT_EQ(zone.markImage->getScale(), tap.markScale);
        EXPECT_EQ(zone.markImage->getColor(), tap.color);
    }
}

TEST_F(WorldSprites, ACoinPaysOnceAfterEveryFlightAndCanBeUsedAgain) {
    CoinSprite* coin = world.add(CoinSprite::create());
    const std::function<void()> flights[] = {[&] { coin->showJumpCoin(); }, [&] { coin->showFeverCoin(); },
                                             [&] { coin->showBlueChangeCoin(); }, [&] { coin->shutDownCoin(); },
                                             [&] {
                                                 coin->showChangeCoin({40, 300}, 9);
                                             }};
    // One coin goes through all the flights, so each must leave it hidden, opaque and ready for
    // the next. The flight to a given point comes last, since the position is checked after the
    // loop.
    for (const auto& flight : flights) {
        world.till->coins = 0;
        coin->setVisible(true);
        coin->changeCoinType(CoinType::Coin3, CoinValueType::Full);
        flight();
        world.run(0.3f);
        // Nothing is paid while the coin is still on its way. The long run after that would show a
        // second payment as 6.
        EXPECT_EQ(world.till->coins, 0);
        world.run(3.2f);
        EXPECT_EQ(world.till->coins, 3);
        EXPECT_FALSE(coin->isVisible());
        EXPECT_EQ(coin->getOpacity(), engine::kOpaque);
    }
    EXPECT_EQ(coin->getPosition(), Vec2(40, 300));
}

TEST_F(WorldSprites, ATokenKeepsTheValueOfTheCoinThatItWas) {
    CoinSprite* coin = world.add(CoinSprite::create());
    coin->changeCoinType(CoinType::Coin5, CoinValueType::Tenth);
    // Becoming a score token changes the picture and sets the score, but leaves the coin value at
    // a tenth of 5.
    coin->changeCoinType(CoinType::Score4);
    world.run(0.5f);
    EXPECT_EQ(coin->getFrameName(), "fever_coin_01.png");
    EXPECT_EQ(coin->coinValue, 0.5f);
    EXPECT_EQ(coin->scoreValue, 4);
}

TEST_F(WorldSprites, ThePursuerReportsTheEndOfEachSingleAction) {
    struct Case {
        void (DosaSprite::*before)();
        void (DosaSprite::*action)();
        float seconds;
        const char* lastFrame;
    };
    DosaSprite& pursuer = *world.back->pursuer;
    pursuer.setVisible(true);
    for (const Case& act : {Case{&DosaSprite::showRun, &DosaSprite::showMiss, 0.3f, "dosa_run_miss_03.png"},
                            {&DosaSprite::showSliding, &DosaSprite::showStand, 0.3f, "dosa_run_miss_01.png"},
                            {&DosaSprite::showFly, &DosaSprite::showFlyMiss, 0.4f, "dosa_fly_miss_04.png"},
                            {&DosaSprite::showHold, &DosaSprite::showJump, 1, "dosa_ending_10.png"},
                            {&DosaSprite::showCoffin, &DosaSprite::showCharm, 1, "dosa_ending_charm_05.png"}}) {
        // Lowered by hand, as the round before ended with it raised.
        pursuer.isActionComplete = false;
        (pursuer.*act.before)();
        world.run(1);
        (pursuer.*act.action)();
        // Stops just short of the end, and the next run goes just past it. An action of 0.3 is
        // looked at after 0.25 and 0.35, so its length is held to within 0.05 either way.
        world.run(act.seconds - 0.05f);
        EXPECT_FALSE(pursuer.isActionComplete) << act.lastFrame;
        world.run(0.1f);
        EXPECT_TRUE(pursuer.isActionComplete) << act.lastFrame;
        EXPECT_TRUE(shows(act.lastFrame)) << act.lastFrame;
    }
    // The coffin's frames keep coming after the charm has ended, until resetCatch() stops them
    // along with the catch.
    EXPECT_TRUE(comesToShow("dosa_coffin_02.png"));
    EXPECT_TRUE(comesToShow("dosa_coffin_03.png"));

    pursuer.resetCatch();
    EXPECT_FALSE(shows("dosa_ending_01.png") || comesToShow("dosa_coffin_03.png"));
}

TEST_F(WorldSprites, OnlyATargetedMeteorBlowsUp) {
    world.loadSheets({"FX_RedBatch"});
    MeteoSprite* meteor = world.add(MeteoSprite::create());
    meteor->targetMarks[0]->setVisible(true);
    meteor->showCheck();
    EXPECT_EQ(meteor->getOpacity(), engine::kOpaque);

    // The state is what changes between the two calls. A visible target mark was not enough for
    // the first one to blow the meteor up.
    meteor->state = MeteoState::TargetedNear;
    meteor->showCheck();
    EXPECT_EQ(meteor->getOpacity(), 0);
    EXPECT_FALSE(meteor->targetMarks[0]->isVisible());
    EXPECT_TRUE(shows("red_check_03.png"));
    EXPECT_TRUE(comesToShow("super_missile_explosion_04.png"));
}

TEST_F(WorldSprites, EveryItemHasItsOwnIcon) {
    std::vector<std::string> icons;
    // The two characters after the first 17 of the frame name are the icon's number. Types 1 and 9
    // use their own number, while the 700s follow a table of their own in which 704 and 708 share
    // icon 11.
    for (const int type : {1, 9, 701, 702, 703, 704, 705, 706, 707, 708})
        icons.emplace_back(InGameItemBox::create(static_cast<InGameItemType>(type))->getFrameName().substr(17, 2));
    EXPECT_THAT(icons, testing::ElementsAre("01", "09", "14", "12", "10", "11", "13", "15", "16", "11"));
}

} // namespace
} // namespace jolvak
