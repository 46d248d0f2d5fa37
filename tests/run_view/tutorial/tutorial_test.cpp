#include "run/game_command_layer.h"
#include "run/rules/units.h"
#include "run/run_parts.h"
#include "run/stage/plate_track.h"
#include "run_view/effects/game_effect_layer.h"
#include "run_view/hero/game_hero_layer.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/hud/gauges/fever_gauge.h"
#include "run_view/hud/height/game_hero_height_layer.h"
#include "run_view/hud/height/height_label.h"
#include "run_view/hud/parts.h"
#include "run_view/hud/words/pop_text.h"
#include "run_view/world/dosa_sprite.h"
#include "run_view/world/game_back_layer.h"
#include "run_view/world/plates/magic_zone_sprite.h"
#include "run_view/world/plates/plate_sprite.h"
#include "tests/support/run_game.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace jolvak {
namespace {

using enum TutorialPage;

/// The figures of the modes that the pages show.
constexpr std::string_view kFigures[] = {"pimrokman_03.png", "hulk_feverOut_03.png", "cha_01_feverOut_03.png"};

/// The pages over a run that has not started, turned by hand.
class TutorialPages : public testing::Test {
protected:
    TutorialPages() {
        game.start();
        game.runScene().gameCommandLayer->unscheduleAll();
    }

    void open(TutorialPage which, int phases = 0) {
        layer().hide();
        layer().setVisible(true);
        page = &layer().page(which);
        page->setVisible(true);
        for (int shown = 0; shown < phases; ++shown)
            page->showNextPhase();
    }

    GameTutoLayer& layer() const { return game.layers().tutorial; }
    bool shows(std::string_view frameName) const { return game.findPicture(frameName) != nullptr; }

    rig::RunGame game;
    TutoPage* page = nullptr;
};

TEST_F(TutorialPages, TimingLessonBringsTheHeroDownOnceASecondUntilItsLastPhase) {
    open(Timing, 1);
    game.run(2);
    EXPECT_FALSE(shows("tutorial_page_00.png") || shows("tutorial_page_05_03.png"));

    page->showNextPhase();
    game.run(0.2f);
    const Node* hero = game.find<HeroSprite>();
    ASSERT_EQ(hero->getParent(), page);
    for (const auto& [picture, place] :
         {std::pair{3, Vec2{-320, 80}}, {4, {-200, -10}}, {5, {0, -100}}, {3, {-320, 80}}}) {
        game.run(1);
        for (int other = 3; other <= 5; ++other)
            EXPECT_EQ(shows(fmt::format("tutorial_page_05_{:02}.png", other)), other == picture);
        EXPECT_EQ(hero->getPosition(), engine::winCentre() + place);
        EXPECT_EQ(shows("tutorial_touch_01.png"), picture == 5) << "the finger comes down on the Perfect";
    }

    page->showNextPhase();
    game.run(1.2f);
    EXPECT_TRUE(shows("tutorial_page_05_03.png")) << "the next phase starts it afresh";

    page->showNextPhase();
    game.run(3);
    for (const Ref<Node>& part : page->getChildren())
        EXPECT_EQ(part->isVisible(), part == page->getChildren().back()) << "only the message is left";
}

TEST_F(TutorialPages, DashingHeroIsUpWhileTheFingerIsDown) {
    open(CoinFever, 1);
    const float place = game.findPicture("cha_01_feverOut_03.png")->getPositionY();
    EXPECT_GE(place, engine::winCentre().y);
    game.run(0.2f);
    for (const bool isPressed : {true, false, true}) {
        game.run(1);
        EXPECT_EQ(shows("tutorial_touch_01.png"), isPressed);
        EXPECT_EQ(game.findPicture("cha_01_feverOut_03.png")->getPositionY(), place + (isPressed ? 100 : -100));
    }
    layer().placeFeverGauge({400, 600});
    EXPECT_EQ(game.find<HUD_FeverNomalSprite>()->getPosition(), Vec2(400, 600));
}

TEST_F(TutorialPages, PhasesPastTheLastOnlyCount) {
    open(RedMode, 1);
    EXPECT_TRUE(game.findText("根据靶子状态"));
    open(RedMode, 3);
    EXPECT_EQ(page->phase(), 5);
    EXPECT_TRUE(shows("tutorial_page_06_01.png"));
    EXPECT_FALSE(game.findText("根据靶子状态") || shows("tutorial_message_01.png"));

    open(Traps, 2);
    EXPECT_TRUE(shows("tutorial_page_11_02.png"));
    EXPECT_FALSE(shows("tutorial_page_11_01.png") || shows("tutorial_page_06_01.png"));
}

/// On both widths the game is laid out for.
class TutorialLayout : public testing::TestWithParam<float> {
protected:
    TutorialLayout() : game({.window = {GetParam(), 640}}) {
        game.start();
        game.runScene().gameCommandLayer->unscheduleAll();
    }

    /// The boxes of the figures and plates that a page shows, which its message box must leave in sight. Where a
    /// check zone marks the plate, the zone is what the page speaks of, and the plate may reach down behind the box.
    std::vector<Rect> shownActors(const TutoPage& page) const {
        const bool hasZone = std::ranges::any_of(page.getChildren(), [](const Ref<Node>& part) {
            return dynamic_cast<const MagicZoneSprite*>(part.get()) != nullptr;
        });
        std::vector<Rect> boxes;
        for (const Ref<Node>& part : page.getChildren()) {
            const auto* picture = dynamic_cast<const Sprite*>(part.get());
            const bool isFigure =
                picture && picture->getDisplayFrame() && std::ranges::count(kFigures, picture->getFrameName()) > 0;
            const bool isPlate = dynamic_cast<const PlateSprite*>(part.get()) && !hasZone;
            const bool isActor = dynamic_cast<const HeroSprite*>(part.get()) ||
                                 dynamic_cast<const MagicZoneSprite*>(part.get()) || isPlate || isFigure;
            if (isActor && part->isVisible())
                boxes.push_back(inkedBox(*part));
        }
        return boxes;
    }

    rig::RunGame game;
};

TEST_P(TutorialLayout, MessageBoxHidesNoFigureOrPlateOfAnyPhase) {
    GameTutoLayer& layer = game.layers().tutorial;
    for (const TutorialPage which : {Timing, BlueMode, GreenMode, CoinFever}) {
        layer.hide();
        layer.setVisible(true);
        TutoPage& page = layer.page(which);
        page.setVisible(true);
        std::vector<Rect> message;
        for (const std::string_view part : {"tutorial_message_01.png", "tutorial_message_02.png"})
            message.push_back(inkedBox(*game.findPicture(part)));
        for (int phase = 1; phase <= 4; ++phase) {
            page.showNextPhase();
            // Through every step of a demonstration.
            for (int step = 0; step < 4; ++step) {
                game.run(1);
                for (const Rect& actor : shownActors(page))
                    for (const Rect& part : message)
                        EXPECT_TRUE(actor.intersection(part).isEmpty())
                            << static_cast<int>(which) << " phase " << phase << " at " << actor.minX() << ", "
                            << actor.minY();
            }
        }
    }
}

TEST_P(TutorialLayout, TheModesFiguresStandAQuarterLeftOfTheCentreInPlaceOfTheRunsHero) {
    constexpr float kLeftOfCentre = 250;
    GameTutoLayer& layer = game.layers().tutorial;
    for (const TutorialPage which : {BlueMode, GreenMode, CoinFever}) {
        layer.hide();
        layer.setVisible(true);
        TutoPage& page = layer.page(which);
        page.setVisible(true);
        page.showNextPhase();
        game.run(1.5f);
        int figures = 0;
        for (const Ref<Node>& part : page.getChildren()) {
            const auto* picture = dynamic_cast<const Sprite*>(part.get());
            if (!picture || !picture->getDisplayFrame() || std::ranges::count(kFigures, picture->getFrameName()) == 0)
                continue;
            ++figures;
            EXPECT_TRUE(picture->isVisible()) << static_cast<int>(which);
            EXPECT_FLOAT_EQ(picture->getPositionX(), engine::winCentre().x - kLeftOfCentre) << static_cast<int>(which);
        }
        EXPECT_EQ(figures, 1) << static_cast<int>(which);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, TutorialLayout, testing::Values(960.f, 1137.f));

/// Every page, with a name and the number of its phases.
constexpr std::tuple<TutorialPage, const char*, int> kSteps[] = {
    {Hud, "hud", 0},           {Timing, "timing", 4},   {SuperPlates, "super-plates", 2}, {RedMode, "red", 2},
    {BlueMode, "blue", 2},     {GreenMode, "green", 1}, {CoinFever, "coin-dash", 2},      {ItemPlates, "items", 0},
    {SpeedPlates, "speed", 0}, {Traps, "traps", 1}};

/// A picture that fills the page, which the step shows in place of the run.
bool isIllustration(const Node& part) {
    return inkedBox(part).area() >= engine::winSize().width * engine::winSize().height / 3;
}

bool showsIllustration(const TutoPage& shown) {
    return std::ranges::any_of(shown.getChildren(),
                               [](const Ref<Node>& part) { return part->isVisible() && isIllustration(*part); });
}

/// What a page leaves in sight: the run's hero, and the height tags and the friend's marker that the run shows.
std::vector<Rect> runsOwnParts(const rig::RunGame& game) {
    std::vector<Rect> boxes;
    addInkedBoxes(game.layers().figure(), boxes);
    if (const Node& heights = game.layers().heights; heights.isVisible())
        for (const Ref<Node>& part : heights.getChildren())
            addInkedBoxes(*part, boxes);
    return boxes;
}

/// Names the parts of the page that lie on the run's hero, his height tags or the friend's marker.
std::string coveringParts(const rig::RunGame& game, const TutoPage& shown) {
    const std::vector<Rect> hero = runsOwnParts(game);
    std::string found;
    for (const Ref<Node>& part : shown.getChildren()) {
        if (isIllustration(*part))
            continue;
        std::vector<Rect> drawn;
        addInkedBoxes(*part, drawn);
        for (const Rect& box : drawn)
            for (const Rect& mine : hero)
                if (!box.intersection(mine).isEmpty())
                    found += fmt::format(" a box at ({}, {}) over the run's part at ({}, {});", box.minX(), box.minY(),
                                         mine.minX(), mine.minY());
    }
    return found;
}

/// Names the cards of the page that hide a part of the run's hero but not all of him.
std::string halfHidingCards(const rig::RunGame& game, const TutoPage& shown) {
    std::vector<Rect> hero;
    addInkedBoxes(game.layers().figure(), hero);
    std::string found;
    for (const Ref<Node>& part : shown.getChildren()) {
        if (!part->isVisible() || !isIllustration(*part))
            continue;
        const Rect card = inkedBox(*part);
        const auto inside = [&](const Rect& box) {
            return box.minX() >= card.minX() && box.maxX() <= card.maxX() && box.minY() >= card.minY() &&
                   box.maxY() <= card.maxY();
        };
        const auto apart = [&](const Rect& box) { return box.intersection(card).isEmpty(); };
        for (const Rect& box : hero)
            if (!std::ranges::all_of(hero, inside) && !std::ranges::all_of(hero, apart))
                found += fmt::format(" the card from ({}, {}) to ({}, {}) and a part from ({}, {}) to ({}, {});",
                                     card.minX(), card.minY(), card.maxX(), card.maxY(), box.minX(), box.minY(),
                                     box.maxX(), box.maxY());
    }
    return found;
}

/// How many height tags can be seen, the page's copy among them.
int shownTags(const rig::RunGame& game) {
    int count = 0;
    game.find([&](Node& node) {
        count += dynamic_cast<const HeightLabel*>(&node) && node.getOpacity() > 0 ? 1 : 0;
        return false;
    });
    return count;
}

/// Where each of the world's layers stands, by name.
std::vector<std::pair<std::string_view, Vec2>> worldPlaces(const RunLayers& layers) {
    return {{"back", layers.back.getPosition()},
            {"hero", layers.hero.getPosition()},
            {"effects", layers.effects.getPosition()},
            {"heights", layers.heights.getPosition()}};
}

/// Names the world's layers that stand away from where a run with no page leaves them.
std::string displacedLayers(const RunLayers& layers) {
    std::string found;
    for (const auto& [name, place] : worldPlaces(layers))
        if (place != Vec2{})
            found += fmt::format(" {} at ({}, {});", name, place.x, place.y);
    return found;
}

/// Each step as the run shows it, turned through the run's own flow.
class TutorialRun : public testing::Test {
protected:
    explicit TutorialRun(float width = 960, bool isDrawn = false) : game({.window = {width, 640}, .pixels = isDrawn}) {
        game.start({}, rig::Game::Player::New);
        game.runScene().gameCommandLayer->unscheduleAll();
        game.layers().tutorial.placeFeverGauge(game.layers().hud.feverNomalSprite->getPosition());
    }

    TutorialFlow& flow() const { return game.parts().tutorial; }
    TutoPage& page(TutorialPage which) const { return game.layers().tutorial.page(which); }

    /// Opens the step and waits out the second in which taps are dropped.
    void open(TutorialPage which) const {
        ASSERT_TRUE(flow().open(which));
        flow().update(0);
        flow().update(1);
    }
    /// Shows the next phase, or ends the step.
    void turn() const {
        flow().tap();
        flow().update(0);
    }

    rig::RunGame game;
};

/// On both widths the game is laid out for.
class TutorialSteps : public testing::WithParamInterface<float>, public TutorialRun {
protected:
    TutorialSteps() : TutorialRun(GetParam()) {}
};

TEST_P(TutorialSteps, NoPartOfAnyPhaseLiesOnTheRunsHeroOrHisTagsAndTheWorldComesBackAfter) {
    const Vec2 standing = inkedBox(game.layers().figure()).origin;
    for (const auto& [which, name, phases] : kSteps) {
        open(which);
        for (int phase = 0; phase <= phases; ++phase) {
            // Through every step of a demonstration.
            for (int second = 0; second < 3; ++second) {
                game.run(1);
                // The first page is a copy of the heads-up display, laid over the run as the real one is.
                if (which != Hud && !showsIllustration(page(which))) {
                    EXPECT_EQ(coveringParts(game, page(which)), "") << name << " phase " << phase;
                }
                EXPECT_EQ(halfHidingCards(game, page(which)), "") << name << " phase " << phase;
            }
            turn();
        }
        EXPECT_FALSE(page(which).isVisible()) << name;
        EXPECT_EQ(inkedBox(game.layers().figure()).origin, standing) << name;
    }
}

TEST_P(TutorialSteps, TheHudsPageAndTheCountdownAfterItShowOneHeightTag) {
    open(Hud);
    game.run(1);
    EXPECT_EQ(shownTags(game), 1) << "the page's copy";
    turn();
    EXPECT_EQ(game.state(), GameState::Countdown);
    game.run(1);
    EXPECT_EQ(shownTags(game), 1) << "the run's own";
}

TEST_P(TutorialSteps, APageOpenedWhileTheNewFloorShakesLeavesTheWorldAtRestWhenItCloses) {
    WorldScroller& world = game.parts().stage.world;
    world.beginFloorChange(kGroundY + kFloorHeight);
    world.completeFloorChange();
    open(SuperPlates);
    // Nothing shakes the effects.
    const Vec2 lifted = game.layers().effects.getPosition();
    ASSERT_GT(lifted.y, 0) << "the page lifts the world clear of its box";
    game.run(1);
    EXPECT_EQ(game.layers().back.numberOfRunningActions(), 0) << "the shake is over";
    for (const auto& [name, place] : worldPlaces(game.layers()))
        EXPECT_EQ(place, lifted) << name << " shares the page's lift";
    for (int phase = 0; phase <= 2; ++phase)
        turn();
    EXPECT_FALSE(page(SuperPlates).isVisible());
    EXPECT_EQ(displacedLayers(game.layers()), "");
}

/// Shown, and not faded out by itself or by a part that it belongs to.
bool isDrawn(const Node& node) {
    for (const Node* part = &node; part; part = part->getParent())
        if (!part->isVisible() || (part->getOpacity() == 0 && (part == &node || part->isCascadeOpacityEnabled())))
            return false;
    return true;
}

/// The run's parts that a page may lie over, each drawn one with its boxes on the screen.
std::vector<std::pair<std::string, std::vector<Rect>>> drawnRunParts(const RunLayers& layers) {
    std::vector<std::pair<std::string, const Node*>> parts{{"the hero", &layers.figure()},
                                                           {"the pursuer", layers.back.pursuer},
                                                           {"the far pursuer", layers.back.farPursuer},
                                                           {"the check zone", layers.back.checkZone},
                                                           {"the judged check zone", layers.back.judgedCheckZone}};
    for (const Node* layer : {static_cast<const Node*>(&layers.hud), static_cast<const Node*>(&layers.heights)})
        for (const Ref<Node>& part : layer->getChildren())
            parts.emplace_back(typeid(*part).name(), part.get());
    std::vector<std::pair<std::string, std::vector<Rect>>> drawn;
    for (const auto& [name, part] : parts) {
        std::vector<Rect> boxes;
        if (isDrawn(*part))
            addInkedBoxes(*part, boxes);
        if (!boxes.empty())
            drawn.emplace_back(name, boxes);
    }
    return drawn;
}

/// Names the run's parts that a shown part of the page lies over in part: neither wholly behind it nor clear of it.
std::string cutParts(const RunLayers& layers, const TutoPage& shown) {
    std::string found;
    for (const Rect& cover : shown.shownBoxes())
        for (const auto& [name, boxes] : drawnRunParts(layers))
            if (isCut(boxes, cover))
                found += fmt::format(" {} at ({}, {}) under the edge of a box from ({}, {}) to ({}, {});", name,
                                     boxes.front().minX(), boxes.front().minY(), cover.minX(), cover.minY(),
                                     cover.maxX(), cover.maxY());
    return found;
}

/// On the widths the game is laid out for, and on the design of a 1137 x 640 window.
class TutorialCover : public testing::WithParamInterface<float>, public TutorialRun {
protected:
    TutorialCover() : TutorialRun(GetParam()) {
        // The priest stands at the left edge, as he does once he has caught up.
        DosaSprite& pursuer = *game.layers().back.pursuer;
        pursuer.setVisible(true);
        pursuer.setPosition(kPursuerX, kGroundY);
        pursuer.showHold();
    }

    static constexpr float kPursuerX = 70;
};

TEST_P(TutorialCover, WhatAPageCoversIsWhollyBehindItOrClearOfItAndComesBackAsItWas) {
    const RunLayers layers = game.layers();
    const auto drawnNames = [&] {
        std::vector<std::string> names;
        for (const auto& [name, boxes] : drawnRunParts(layers))
            names.push_back(name);
        return names;
    };
    const std::vector<std::string> before = drawnNames();
    ASSERT_TRUE(std::ranges::count(before, "the pursuer") == 1 && std::ranges::count(before, "the hero") == 1);
    for (const auto& [which, name, phases] : kSteps) {
        open(which);
        for (int phase = 0; phase <= phases; ++phase) {
            game.run(1.5f);
            // A frame of the step, after the demonstration has moved on.
            flow().update(0);
            EXPECT_EQ(cutParts(layers, page(which)), "") << name << " phase " << phase;
            turn();
        }
        EXPECT_EQ(drawnNames(), before) << "after " << name;
    }
}

TEST_P(TutorialCover, APageShowsOneOfWhatItExplains) {
    const RunLayers layers = game.layers();
    HUD_PopTextActionSprite& banner = *layers.hud.popTextActionSprite;
    for (const auto& [which, name, phases] : kSteps) {
        banner.showSuperChangeText(GameMode::Green);
        open(which);
        game.run(0.2f);
        EXPECT_EQ(isDrawn(banner), which != Hud && !page(which).hasMessage()) << name << ": the banner, or the page's";
        EXPECT_EQ(isDrawn(layers.hud) && isDrawn(layers.heights), which != Hud) << name;
        for (int phase = 0; phase <= phases; ++phase) {
            // The panel of the heads-up display's page, and the figures of the modes, stand for the run's hero.
            const bool showsHero = std::ranges::any_of(page(which).getChildren(), [](const Ref<Node>& part) {
                const auto* picture = dynamic_cast<const Sprite*>(part.get());
                return part->isVisible() && picture && picture->getDisplayFrame() &&
                       (std::ranges::count(kFigures, picture->getFrameName()) > 0 ||
                        picture->getFrameName() == "tutorial_page_01_05.png");
            });
            EXPECT_NE(isDrawn(layers.figure()), showsHero) << name << " phase " << phase;
            turn();
            game.run(0.2f);
        }
        EXPECT_TRUE(isDrawn(layers.figure()) && isDrawn(banner) && isDrawn(layers.hud)) << "after " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, TutorialCover, testing::Values(960.f, 1063.f, 1137.f));

/// The ground's shading changes a colour by a few steps over the rows of the test.
bool isNear(Color3 one, Color3 other) {
    constexpr int kShading = 6;
    return std::abs(one.r - other.r) <= kShading && std::abs(one.g - other.g) <= kShading &&
           std::abs(one.b - other.b) <= kShading;
}

/// Drawn, on both widths.
class TutorialGround : public testing::WithParamInterface<float>, public TutorialRun {
protected:
    TutorialGround() : TutorialRun(GetParam(), true) {}
};

TEST_P(TutorialGround, AWorldLiftedOverAMessageShowsItsGroundDownToTheWindowsEdge) {
    // Under the message's balloon, and as far above the edge as the lift shows of what lies below the ground.
    constexpr int kBottom = 639;
    constexpr int kAbove = 30;
    const int width = static_cast<int>(GetParam());
    for (const TutorialPage which : {Timing, SuperPlates, RedMode, BlueMode, GreenMode, CoinFever}) {
        open(which);
        game.run(0.2f);
        ASSERT_GT(game.layers().back.getPositionY(), 0);
        for (const int x : {width / 2, width * 7 / 10}) {
            const Color3 edge = game.pixelAt(x, kBottom);
            const Color3 ground = game.pixelAt(x, kBottom - kAbove);
            EXPECT_TRUE(isNear(edge, ground)) << static_cast<int>(which) << " at x = " << x << ": "
                                              << fmt::format("#{:02x}{:02x}{:02x}", edge.r, edge.g, edge.b);
        }
        game.layers().tutorial.hide();
        game.parts().stage.world.liftTo(0);
    }
}

/// Names the run's height tags, digits and all, that lie on the plate that the hero jumps to.
std::string tagsOnTheAimedPlate(const rig::RunGame& game) {
    std::vector<Rect> plate;
    if (const PlateSprite* aimed = game.parts().stage.track.aimedPlate())
        addInkedBoxes(*aimed, plate);
    std::vector<const Node*> tags;
    for (const Ref<Node>& part : game.layers().heights.getChildren()) {
        tags.push_back(part.get());
        for (const Ref<Node>& inner : part->getChildren())
            tags.push_back(inner.get());
    }
    std::string found;
    for (const Node* tag : tags) {
        if (!dynamic_cast<const HeightLabel*>(tag) || !isDrawn(*tag))
            continue;
        const Rect whole = inkedBounds(*tag);
        if (std::ranges::any_of(plate, [&](const Rect& box) { return !box.intersection(whole).isEmpty(); }))
            found +=
                fmt::format(" a tag at ({}, {}) to ({}, {});", whole.minX(), whole.minY(), whole.maxX(), whole.maxY());
    }
    return found;
}

/// A run played by a new player, who meets the pages as they come.
class TutorialInPlay : public testing::TestWithParam<float> {
protected:
    TutorialInPlay() : game({.window = {GetParam(), 640}}) { game.start({}, rig::Game::Player::New); }

    rig::RunGame game;
    std::string faults;
};

/// Plays a new player's run into each of the modes and out of it, and hands each frame's shown page to `seen`.
void playThroughTheModes(rig::RunGame& game, std::initializer_list<PlateOption> modes,
                         const std::function<void(TutorialPage, const char*, const TutoPage&)>& seen) {
    const GameTutoLayer& layer = game.layers().tutorial;
    for (const PlateOption option : modes) {
        bool isModeSeen = false;
        game.bot.playUntil("a super mode, and its end", [&] {
            if (game.move() == MoveState::Ready && !game.parts().stage.track.next().isAutoJump)
                game.setNextPlate(option);
            for (const auto& [which, name, phases] : kSteps)
                if (layer.isVisible() && layer.page(which).isVisible())
                    seen(which, name, layer.page(which));
            isModeSeen = isModeSeen || game.mode() != GameMode::Climb;
            return isModeSeen && game.mode() == GameMode::Climb;
        });
    }
}

TEST_P(TutorialInPlay, NoStepHidesTheHeroOrHisTags) {
    std::set<TutorialPage> met;
    const auto check = [&](TutorialPage which, const char* name, const TutoPage& shown) {
        met.insert(which);
        for (const std::string& found :
             {halfHidingCards(game, shown), cutParts(game.layers(), shown), tagsOnTheAimedPlate(game)})
            if (!found.empty() && faults.empty())
                faults = fmt::format("{}:{}", name, found);
        if (which == Hud || showsIllustration(shown))
            return;
        if (const std::string found = coveringParts(game, shown); !found.empty() && faults.empty())
            faults = fmt::format("{}:{}", name, found);
    };
    playThroughTheModes(game, {PlateOption::BlueMode, PlateOption::GreenMode, PlateOption::RedMode}, check);
    EXPECT_EQ(faults, "");
    EXPECT_EQ(met, (std::set{Hud, Timing, SuperPlates, RedMode, BlueMode, GreenMode}));
}

TEST_P(TutorialInPlay, APageThatOpensAsTheNewFloorShakesLeavesTheWorldWhereItWas) {
    const WorldScroller& world = game.parts().stage.world;
    const RunLayers layers = game.layers();
    game.bot.playUntil("play", [&] { return game.state() == GameState::Playing && game.move() == MoveState::Ready; });
    game.setNextPlate(PlateOption::FloorSpring);
    game.bot.playUntil("the floor change", [&] { return world.isChangingFloor(); });
    game.bot.playUntil("the landing on the next floor", [&] { return !world.isChangingFloor(); });
    game.setNextPlate(PlateOption::RedMode);
    game.bot.playUntil(
        "the super plates' page", [&] { return layers.tutorial.page(SuperPlates).isVisible(); }, 2);
    EXPECT_GT(layers.back.numberOfRunningActions(), 0) << "the page opens while the world shakes";
    game.bot.playUntil("the page's end", [&] { return !layers.tutorial.isVisible(); });
    game.bot.play(1);
    EXPECT_EQ(displacedLayers(layers), "");
}

INSTANTIATE_TEST_SUITE_P(Widths, TutorialGround, testing::Values(960.f, 1137.f));
INSTANTIATE_TEST_SUITE_P(Widths, TutorialSteps, testing::Values(960.f, 1137.f));
INSTANTIATE_TEST_SUITE_P(Widths, TutorialInPlay, testing::Values(960.f, 1137.f));

using TutorialScreens = TutorialRun;

TEST_F(TutorialScreens, EveryPhase) {
    for (const auto& [which, name, phases] : kSteps) {
        open(which);
        for (int phase = 0; phase <= phases; ++phase) {
            // Each phase waits a second longer, and so catches another step of a demonstration.
            game.run(0.2f + static_cast<float>(phase));
            game.capture(fmt::format("tutorial-{}-{}", name, phase));
            turn();
        }
    }
}

/// Each phase of the pages that a new player's run meets, with the run's hero, tags and pursuer beneath.
class TutorialInPlayScreens : public testing::Test {
protected:
    TutorialInPlayScreens() { game.start({}, rig::Game::Player::New); }

    rig::RunGame game;
};

TEST_F(TutorialInPlayScreens, EveryPhaseOfThePagesThatTheRunMeets) {
    // The first phase waits for the page to settle, shorter than the second in which taps are dropped; the bot turns
    // each later one at once.
    constexpr int kSettleFrames = 20;
    std::pair<const char*, int> shown{};
    int frames = 0;
    const auto capture = [&](TutorialPage, const char* name, const TutoPage& page) {
        const std::pair<const char*, int> now{name, page.phase()};
        frames = now == shown ? frames + 1 : 0;
        shown = now;
        if (frames == (page.phase() == 1 ? kSettleFrames : 0))
            game.capture(fmt::format("tutorial-in-play-{}-{}", name, page.phase() - 1));
    };
    playThroughTheModes(game, {PlateOption::GreenMode, PlateOption::BlueMode, PlateOption::RedMode}, capture);
}

} // namespace
} // namespace jolvak
