/*
 * Plays the intro in a whole game and checks its times, sounds and pictures. A story of nine cuts
 * comes first; then the hero hops, his landing wakes a priest, and the chase ends in the loading
 * scene. The tests step frame by frame until a condition holds and compare the time taken.
 * IntroChase repeats the animated part on two widths, and IntroFigure tries the hero's jointed
 * body alone on a stage.
 */
#include "app/loading_scene.h"
#include "run_view/hud/parts.h"
#include "run_view/intro/game_intro_layer.h"
#include "run_view/intro/hero_shadow_sprite.h"
#include "run_view/intro/intro_hero.h"
#include "run_view/intro/story_telling_layer.h"
#include "tests/support/game.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace jolvak {
namespace {

/// When each cut starts, and when the story ends.
constexpr float kCutTimes[] = {0, 1.8f, 2.9f, 3.85f, 5.31f, 8.01f, 10.81f, 13.11f, 15.71f, 17.11f};

class Intro : public testing::Test {
protected:
    Intro() {
        game.reachTitle();
        game.show(GameIntroLayer::scene());
        story = game.find<StoryTellingLayer>();
    }

    /// Gives the seconds that it took.
    float await(const std::function<bool()>& condition) {
        // The wait ends after 1200 frames, which is 20 s at 60 frames a second and longer than the
        // whole story. A condition that never comes true thus gives a wrong time instead of a
        // hang.
        int frames = 0;
        for (; !condition() && frames < 1200; ++frames)
            game.step();
        return static_cast<float>(frames) * rig::Stage::kFrameTime;
    }

    bool hasLeft() const { return game.find<LoadingScene>() != nullptr; }
    bool showsCut(int cut) const { return game.findPicture(fmt::format("storytelling_cut{:02}_01.png", cut)); }

    rig::Game game;
    // Held by a Ref, so that the tests can still ask the story for its page and visibility later
    // on.
    Ref<StoryTellingLayer> story;
};

TEST_F(Intro, StoryKeepsItsTimesAndTurnsThePage) {
    for (int cut = 2; cut <= 9; ++cut) {
        // Neither the back key nor a tap in the middle may hurry the story: the cut must still
        // last its full time.
        game.pressBack();
        game.tap(engine::winCentre());
        const float taken = await([&] { return story->getPageIndex() == cut; });
        // The three extra frames stand for time that passes outside await(). For cut 2 the sum
        // should be 1.8 - 0 = 1.8 s.
        EXPECT_NEAR(taken + 3 * rig::Stage::kFrameTime, kCutTimes[cut - 1] - kCutTimes[cut - 2], 0.06f) << cut;
        // The first picture stays on the page through cut 5 and is gone from cut 6 on: the page
        // has turned.
        EXPECT_EQ(showsCut(1), cut <= 5) << cut;
    }
    // The last cut lasts 17.11 - 15.71 = 1.4 s, and then the story hides itself.
    EXPECT_NEAR(await([&] { return !story->isVisible(); }), 1.4f, 0.06f);
}

TEST_F(Intro, SkipButtonLeavesEvenInTheLastCutAndTheSheetsGo) {
    await([&] { return story->getPageIndex() == 9; });
    // The tap lands to the lower left of the picture's centre, so the button must answer there
    // too.
    game.tap(game.findPicture("skip_btn.png")->worldBoundingBox().centre() + Vec2{-60, -26});
    EXPECT_TRUE(hasLeft());
    // Leaving must drop the frames of the button and of the hero's figure from the shared cache.
    // The wind was not heard either, so the animated scene never began.
    EXPECT_FALSE(engine::frameCache().contains("skip_btn.png") || engine::frameCache().contains("pimrok_hat.png"));
    EXPECT_FALSE(game.heard("sound/intro_wind_sound.mp3"));
}

TEST_F(Intro, SkippedCutsDoNotStartTheirSuccessorsAgain) {
    // Each skip has to bring the next cut within 0.05 s, except the ninth, after which the page
    // stays at 9.
    for (int cut = 1; cut <= 9; ++cut) {
        EXPECT_EQ(story->getPageIndex(), cut);
        story->skipCutAnimation();
        game.run(0.05f);
    }
    // Longer than the longest cut, 2.8 s, so a timer left over from a skipped cut would have fired
    // by now. It would show as a changed page or a second wind sound.
    game.run(4);
    EXPECT_EQ(story->getPageIndex(), 9);
    EXPECT_EQ(std::ranges::count(game.sounds, "sound/intro_wind_sound.mp3"), 1);
}

TEST_F(Intro, FirstLandingWakesThePriestWhoseChaseEndsTheScene) {
    // The button's place is noted while the story shows it, for a tap at the same spot during the
    // animated scene.
    const Vec2 skip = game.findPicture("skip_btn.png")->worldBoundingBox().centre();
    await([&] { return !story->isVisible(); });
    EXPECT_NEAR(await([&] { return game.heard("sound/jump_01.wav"); }), 2.15f, 0.06f);

    const Node* hero = game.find<IntroHero1>();
    const Node* shadow = game.find<HeroShadowSprite>()->getChildren().front();
    float apex = 0;
    float smallestShadow = 1;
    // Follows the first hop to its end, which is the frame where this picture disappears. The
    // hero's greatest height and the shadow's smallest scale are gathered on the way, since the
    // peak falls between the two ends.
    const float hop = await([&] {
        apex = std::max(apex, hero->getPositionY());
        smallestShadow = std::min(smallestShadow, shadow->getScale());
        return !game.findPicture("intiro_jong.png");
    });
    EXPECT_NEAR(hop, 0.82f, 0.04f);
    // He starts from 115 and rises about 160. The shadow shrinks almost to nothing at the top and
    // is back at 0.9 when he lands.
    EXPECT_NEAR(apex, 115 + 160, 8);
    EXPECT_LT(smallestShadow, 0.05f);
    EXPECT_EQ(hero->getPositionY(), 115);
    EXPECT_FLOAT_EQ(shadow->getScale(), 0.9f);

    // The button's old place must do nothing now: the text box and the end of the scene still have
    // to come at their usual times.
    game.tap(skip);
    EXPECT_NEAR(await([&] { return game.findPicture("intro_textbox.png"); }), 1.2f, 0.06f);
    // He shouts where he woke, after a hero who is still in sight, and only then runs.
    const Node* pursuer = game.find([](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        return sprite && sprite->getDisplayFrame() &&
               (sprite->getFrameName().starts_with("intro_sleep") || sprite->getFrameName().starts_with("intiro_wake"));
    });
    ASSERT_NE(pursuer, nullptr);
    // The priest's box must not overlap any of the three sleepers beside him.
    const Rect priest = inkedBox(*pursuer);
    for (const int sleeper : {2, 3, 4}) {
        const Rect them = inkedBox(*game.findPicture(fmt::format("intro_hero_{:02}_01.png", sleeper)));
        EXPECT_TRUE(priest.intersection(them).isEmpty()) << sleeper;
    }
    EXPECT_LT(inkedBox(*hero).maxX(), engine::winSize().width);
    EXPECT_NEAR(await([&] { return hasLeft(); }), 0.2f + 1.5f, 0.06f);
    EXPECT_EQ(std::ranges::count(game.sounds, "sound/intro_dosa_voice.mp3"), 1);
}

/// The animated scene on each width the game is laid out for.
class IntroChase : public testing::TestWithParam<float> {
protected:
    IntroChase() : game({.window = {GetParam(), 640}}) {
        game.reachTitle();
        game.show(GameIntroLayer::scene());
    }

    rig::Game game;
};

TEST_P(IntroChase, TheHeroHopsAheadOfThePriestAndInSightThroughTheChase) {
    const Ref<StoryTellingLayer> story = game.find<StoryTellingLayer>();
    // Running out of frames is not reported here; the check for the pursuer below then fails.
    const auto awaitFrames = [&](const std::function<bool()>& condition) {
        for (int frame = 0; !condition() && frame < 1200; ++frame)
            game.step();
    };
    awaitFrames([&] { return !story->isVisible(); });
    awaitFrames([&] { return game.findPicture("intro_textbox.png") != nullptr; });
    const Node* pursuer = game.find([](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        return sprite && sprite->getDisplayFrame() && sprite->getFrameName().starts_with("intiro_wake");
    });
    ASSERT_NE(pursuer, nullptr);
    const Node* hero = game.find<IntroHero1>();
    const Rect screen{Vec2{}, engine::winSize()};
    // The priest shouts for 0.2 s, then runs for 1.5 s.
    constexpr int kSetOff = 12;
    // At 60 frames a second the shout takes 12 frames and the run 90, so half the run is over at
    // frame 12 + 45 = 57.
    constexpr int kHalfRun = kSetOff + 45;
    // Only the first bad frame is kept, so a failure names the moment when things went wrong and
    // not a line for every later frame.
    std::string fault;
    // The chase needs about 102 frames, so the limit of 200 only matters if the scene never ends.
    for (int frame = 0; !game.find<LoadingScene>() && frame < 200; ++frame) {
        const Rect figure = inkedBox(*hero);
        const Rect priest = inkedBox(*pursuer);
        const bool isWhole = screen.contains(figure.origin) && screen.contains({figure.maxX(), figure.maxY()});
        const bool isMostly = screen.contains(figure.centre());
        // An overlap counts only while some of the hero is on the screen; once he has run out of
        // it the priest may cover him. Up to the set-off the hero must be wholly in view, and up
        // to half the run at least his centre must be.
        const bool isCaught = !screen.intersection(figure).isEmpty() && !priest.intersection(figure).isEmpty();
        if ((isCaught || (frame <= kSetOff && !isWhole) || (frame <= kHalfRun && !isMostly)) && fault.empty())
            fault = fmt::format("frame {}: the hero at {} to {}, the priest at {} to {}", frame, figure.minX(),
                                figure.maxX(), priest.minX(), priest.maxX());
        game.step();
    }
    EXPECT_EQ(fault, "");
    EXPECT_TRUE(game.find<LoadingScene>());
}

INSTANTIATE_TEST_SUITE_P(Widths, IntroChase, testing::Values(960.f, 1137.f));

class IntroFigure : public testing::Test {
protected:
    IntroFigure() {
        stage.loadSheets({"PimRok"});
        body = stage.add(HeroSprite_Body1::create());
    }

    // The face is the first child of the head. The cast to a reference throws if that child is not
    // a sprite, so a changed figure cannot pass unnoticed.
    std::string_view face() const {
        return dynamic_cast<Sprite&>(*stage.findPicture("pimrok_head.png")->getChildren().front()).getFrameName();
    }

    rig::Stage stage;
    HeroSprite_Body1* body = nullptr;
};

TEST_F(IntroFigure, IsAtRestAfterAHopHoweverShort) {
    // At 0.05 s each step cuts off the movement of the one before, and the body must still come to
    // rest as it does after 0.4 s.
    for (const float seconds : {0.4f, 0.05f}) {
        body->jumpUp(JumpCheck::Good);
        stage.run(seconds);
        EXPECT_EQ(stage.findPicture("pimrok_foot.png")->getRotation(), 50);
        body->jumpDown();
        stage.run(seconds);
        body->land();
        stage.run(0.3f);

        const Node* underwear = stage.findPicture("pimrok_underwear.png");
        EXPECT_FALSE(stage.find([&](Node& part) {
            // The underwear may keep a rotation, but like the other parts it must have no action
            // still running.
            return part.numberOfRunningActions() > 0 || (&part != underwear && std::abs(part.getRotation()) > 0.01f);
        }));
        EXPECT_TRUE(stage.findPicture("pimrok_charm_01.png") && stage.findPicture("pimrok_hair_01.png"));
        EXPECT_FALSE(stage.findPicture("pimrok_charm_02.png"));
    }
}

TEST_F(IntroFigure, InHorrorOnlyTheBestJudgementsChangeHisFace) {
    body->jumpUp(JumpCheck::Bad);
    // The miss follows at once, and the face from the bad jump stays.
    body->jumpUp(JumpCheck::Miss);
    EXPECT_EQ(face(), "pimrok_face_bad.png");

    body->setHorror(true);
    body->jumpDown();
    // In horror a good jump gets a horror face, but a perfect one still gets its own.
    body->jumpUp(JumpCheck::Good);
    EXPECT_EQ(face(), "pimrok_face_Horror_03.png");
    body->jumpUp(JumpCheck::Perfect);
    // Setting horror again while it is already on must not wipe off the perfect face. Only after
    // the way down does the horror return.
    body->setHorror(true);
    stage.run(0.5f);
    EXPECT_EQ(face(), "pimrok_face_perfect.png");

    body->jumpDown();
    stage.run(0.27f);
    EXPECT_EQ(face(), "pimrok_face_Horror_01.png");
}

using IntroScreens = Intro;

TEST_F(IntroScreens, StoryAndEscape) {
    for (int cut = 1; cut <= 9; ++cut) {
        await([&] { return story->getPageIndex() == cut; });
        // Each capture comes just before its cut ends: cut 1 at 1.8 - 0.1 = 1.7 s. Cut 5, the last
        // before the page turns, is taken earlier, at 2.7 - 0.6 = 2.1 s.
        game.run(kCutTimes[cut] - kCutTimes[cut - 1] - (cut == 5 ? 0.6f : 0.1f));
        game.capture(fmt::format("story-cut-{}", cut));
    }
    await([&] { return !story->isVisible(); });
    for (const auto& [seconds, name] : {std::pair{0.65f, "wind"},
                                        {0.8f, "unsealed"},
                                        {0.5f, "charmed"},
                                        {0.18f, "alive"},
                                        {0.3f, "hop"},
                                        {1.25f, "priest-wakes"},
                                        {0.6f, "shout"},
                                        {0.7f, "chase"}}) {
        // The seconds count from the previous capture. The first four add up to 2.13 s, just
        // before the hop at 2.15 s. The shout is taken at 4.28 s, shortly after the text box
        // appears at about 4.17 s, and the chase at 4.98 s, during the run.
        game.run(seconds);
        game.capture(fmt::format("intro-{}", name));
    }
}

} // namespace
} // namespace jolvak
