/*
 * Arranges whole scenes of the game world and hands each to world.capture() under a name of its
 * own, without expectations in the tests themselves. The sprites are put straight into the scene,
 * the back layer or its plate batch at chosen points. Time is then run for a fixed span, so that
 * animations are caught at the same moment in each run. What is added or moved before one capture
 * stays for the next one in the same test.
 */
#include "run_view/hero/hero_sprite.h"
#include "run_view/world/dosa_sprite.h"
#include "run_view/world/in_game_item_box.h"
#include "run_view/world/meteors/meteo_sprite.h"
#include "run_view/world/meteors/missile_sprite.h"
#include "run_view/world/plates/magic_zone_sprite.h"
#include "run_view/world/plates/plate_sprite.h"
#include "tests/support/stages/world_stage.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

class WorldScreens : public testing::Test {
protected:
    // Goes around createPlate(), so the plate stands exactly at the given point and does not
    // depend on the plate before it. The type is given by its number.
    void addPlate(int floor, int type, Vec2 point, PlateOption option = PlateOption::None,
                  PlateLimit limit = PlateLimit::None) {
        world.back->plateBatch->addChildAt(PlateSprite::create(floor, static_cast<PlateType>(type), option, limit),
                                           point);
    }
    /// The middle of a cell in a grid over the window.
    static Vec2 cell(int index, int columns, float bottom, float rowHeight) {
        // Cells fill from the left, and rows go upwards. Index 7 of 6 columns is column 1 of row
        // 1, so its middle is at 1.5 / 6, a quarter of the width, one row height above the bottom.
        const float across = (static_cast<float>(index % columns) + 0.5f) / static_cast<float>(columns);
        const int row = index / columns;
        return {engine::winSize().width * across, bottom + rowHeight * static_cast<float>(row)};
    }

    rig::WorldStage world;
};

TEST_F(WorldScreens, Floors) {
    for (int floor = 1; floor <= 4; ++floor) {
        world.startOn(floor);
        GameBackLayer& back = *world.back;
        back.judgedCheckZone->setVisible(false);
        back.checkZone->changeCharacter(floor);
        back.checkZone->setMark(1, 60, JumpCheck::Good);
        addPlate(floor, 1, {460, 134});
        addPlate(floor, 2, {700, 198});
        addPlate(floor, 3, {860, 390});
        world.capture(fmt::format("world-floor-{}-ground", floor));

        back.setScale(0.7f);
        back.farPursuer->setVisible(true);
        back.farPursuer->setPositionX(-100);
        for (const int height : {300, 1700, 3500}) {
            // The scrolls of a floor add up to 300, 2000 and 5500, while the picture is named
            // after the single step.
            back.scrollVirtical(-static_cast<float>(height));
            back.scrollHorizen(-2300);
            // Earlier plates have scrolled away, so three more are laid for this picture, at (120,
            // 220), (570, 270) and (1020, 320).
            for (int type = 4; type <= 6; ++type)
                addPlate(floor, type, {type * 450 - 1680, type * 50 + 20});
            // Scrolling moves the zone along with the ground. It is put back here, on the middle
            // one of the three plates.
            back.checkZone->setPosition(570, 270);
            world.capture(fmt::format("world-floor-{}-up-{}", floor, height));
        }
    }
}

TEST_F(WorldScreens, PlateMarks) {
    using enum PlateOption;
    world.back->scrollVirtical(-3000);
    // At half size twice as many marks fit. A point in the batch then appears at half its
    // coordinates, which is why x is doubled below, while the row height of 440 comes out as 220.
    world.back->plateBatch->setScale(0.5f);
    int index = 0;
    const auto add = [&](std::initializer_list<PlateOption> options, PlateLimit limit) {
        for (const PlateOption option : options) {
            // The index runs on through the three calls, so each list of six fills a row of its
            // own.
            const Vec2 point = cell(index++, 6, 80, 440);
            addPlate(1, 5, {point.x * 2, point.y}, option, limit);
        }
    };
    add({DoubleCoin, WideZone, ItemSpring, DoublePoints, Life20, Life5}, PlateLimit::Item);
    add({BombTrap, DetourTrap, ShockTrap, HopTrap, Box, RedMode}, PlateLimit::Perfect);
    add({BlueMode, GreenMode, Accel, Slow, FloorSpring, BigSpring}, PlateLimit::None);
    world.capture("world-plate-marks");
    // The plates are used after the first picture, which has to show the marks at rest.
    for (index = 0; index < world.plateCount(); ++index)
        world.plate(index)->showAction();
    world.run(0.27f);
    world.capture("world-plate-marks-used");
}

TEST_F(WorldScreens, Pursuer) {
    world.back->checkZone->setVisible(false);
    world.back->judgedCheckZone->setVisible(false);
    // The calls of one entry follow each other with no time between them, as some acts start from
    // another one. The six figures fill two rows of three.
    const std::vector<void (DosaSprite::*)()> acts[] = {
        {&DosaSprite::showRun},
        {&DosaSprite::showRun, &DosaSprite::showSliding},
        {&DosaSprite::showHold},
        {&DosaSprite::showFly},
        {&DosaSprite::showFly, &DosaSprite::showFlyMiss},
        {&DosaSprite::showJump, &DosaSprite::showCoffin, &DosaSprite::showCharm}};
    int index = 0;
    for (const auto& calls : acts) {
        DosaSprite* figure = world.back->addChildAt(DosaSprite::create(), cell(index++, 3, 70, 320), 5);
        for (const auto call : calls)
            (figure->*call)();
    }
    world.run(0.25f);
    world.capture("world-pursuer");
}

TEST_F(WorldScreens, Catch) {
    world.loadSheets({"Hero01", "HeroCommon", "FX_Common", "FX_Jump", "FX_Fever", "FX_ItemFever", "FX_Red",
                      "FX_RedBatch", "FX_Blue", "FX_BlueBatch", "FX_Green", "FX_GreenBatch", "GameHUD"});
    world.back->judgedCheckZone->setVisible(false);
    world.back->checkZone->changeCharacter(1);
    world.back->checkZone->setMark(1, 0, JumpCheck::Perfect);
    world.scene().addChildAt(HeroSprite::create(1), GameBackLayer::startPoint(), 1)->stand();
    world.capture("world-hero-in-zone");

    // From here on the picture belongs to the catch, so the zone is hidden before the pursuer
    // takes the start point.
    world.back->checkZone->setVisible(false);
    DosaSprite& pursuer = *world.back->pursuer;
    pursuer.setVisible(true);
    pursuer.setPosition(GameBackLayer::startPoint());
    pursuer.showJump();
    world.run(0.55f);
    world.capture("world-catch-leap");
    // The charm follows straight on from the leap, with the pursuer moved aside but not reset.
    pursuer.moveBy({230, 0});
    pursuer.showCharm();
    world.run(0.7f);
    world.capture("world-catch-charm");
}

TEST_F(WorldScreens, MeteorsCoinsAndIcons) {
    world.loadSheets({"FX_RedBatch"});
    world.back->scrollVirtical(-1500);
    world.back->dimScreen->setVisible(true);
    std::array<MeteoSprite*, 4> meteors{};
    for (int index = 0; index < 4; ++index)
        meteors[index] = world.scene().addChildAt(MeteoSprite::create(), cell(index, 4, 500, 0));
    // The four meteors stand for four looks: one with warning marks, one with target marks, and
    // two left plain for the miss and the hit further down.
    for (int index = 0; index < 3; ++index) {
        meteors[0]->warningMarks[index]->setVisible(true);
        meteors[1]->targetMarks[index]->setVisible(true);
    }
    MissileSprite* missile = world.scene().addChildAt(MissileSprite::create(), {480, 340}, 1);
    // The trail is a node apart from the missile, so it needs a place of its own in the scene.
    world.scene().addChildAt(missile->trail.get(), {380, 340});
    for (int kind = 1; kind <= 7; ++kind)
        world.scene()
            .addChildAt(CoinSprite::create(), {kind * 60 + 240, 220})
            ->changeCoinType(static_cast<CoinType>(kind));
    for (int index = 0; index < 16; ++index) {
        // Indices 0 to 8 give types 1 to 9, and 9 to 15 give 701 to 707, which together fill two
        // rows of eight.
        const auto type = static_cast<InGameItemType>(index < 9 ? index + 1 : index + 692);
        world.scene().addChildAt(InGameItemBox::create(type), cell(index, 8, 46, 80))->setScale(1.3f);
    }
    // The coins and marks get a head start. The miss and the hit begin after it, so that both are
    // caught only 0.18 into their effects.
    world.run(0.4f);
    meteors[2]->showMiss();
    meteors[3]->state = MeteoState::TargetedNear;
    meteors[3]->showCheck();
    world.run(0.18f);
    world.capture("world-meteors-coins-icons");
}

} // namespace
} // namespace jolvak
