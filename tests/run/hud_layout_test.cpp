/*
 * Plays runs at two window widths and looks in every frame for words, tags or figures that cover
 * what the player needs to see. The checks sit inside the conditions given to the bot's playUntil,
 * which therefore both inspect the frame and decide when to stop. They compare inked boxes, the
 * drawn part of a picture, and add to a shared fault count whose first entry also leaves a
 * description for the failure message. Tests of a mode first bring the bot on to the plate that
 * starts it; the long climbs top up life so that the run lasts.
 */
#include "engine/platform/input.h"
#include "run_view/effects/effects.h"
#include "run_view/hero/flying_forms.h"
#include "run_view/hero/game_hero_layer.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/hud/gauges/blue_hud.h"
#include "run_view/hud/height/height_label.h"
#include "run_view/hud/parts.h"
#include "run_view/hud/words/jump_state.h"
#include "run_view/hud/words/label_clearance.h"
#include "run_view/run_units.h"
#include "run_view/world/dosa_sprite.h"
#include "run_view/world/game_back_layer.h"
#include "run_view/world/meteors/meteo_sprite.h"
#include "run_view/world/plates/magic_zone_sprite.h"
#include "run_view/world/plates/plate_sprite.h"
#include "state/items/item_codes.h"
#include "tests/support/run_game.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace jolvak {
namespace {

/// Fainter than this, a fading word no longer hides what lies under it.
constexpr int kReadable = 96;

bool overlaps(const Rect& a, const Rect& b) {
    return !a.intersection(b).isEmpty();
}

/// The words of a node that the player can read now, of pictures whose names start so.
std::vector<const Sprite*> readableWords(const Node& parent, std::string_view framePrefix) {
    // The pointers do not own the sprites and are meant for use within the same frame, since the
    // words may be removed as they fade.
    std::vector<const Sprite*> words;
    for (const Ref<Node>& part : parent.getChildren()) {
        const auto* word = dynamic_cast<const Sprite*>(part.get());
        // Opacity decides as well as visibility: a word at 96 still counts and one at 95 does not.
        if (word && word->isVisible() && word->getOpacity() >= kReadable &&
            word->getFrameName().starts_with(framePrefix))
            words.push_back(word);
    }
    return words;
}

// Null while the meteor has no burst among its direct children, which is the normal case for one
// still in flight.
const FX_Bomb* burstOf(const MeteoSprite& meteor) {
    for (const Ref<Node>& part : meteor.getChildren())
        if (const auto* bomb = dynamic_cast<const FX_Bomb*>(part.get()))
            return bomb;
    return nullptr;
}

/// A run played on each width the game is laid out for, watched frame by frame for parts of the screen that cover
/// what the player needs.
class RunHudLayout : public testing::TestWithParam<float> {
protected:
    // The height stays at 640 and only the width changes. The game has to be built with it, since
    // the layers are laid out for the window they start in.
    RunHudLayout() : game({.window = {GetParam(), 640}}) {}

    /// The height tags that can be seen.
    std::vector<Rect> shownTags() const {
        std::vector<Rect> tags;
        // The casts give both tags one pointer type, which the braced list needs. A tag that does
        // not exist is null and is skipped, as is one that has faded out completely.
        for (const Node* tag : {static_cast<const Node*>(game.find<Hheight_jumpHeightSprite>()),
                                static_cast<const Node*>(game.find<Hheight_jumpHeightMaxSprite>())})
            if (tag && tag->isVisible() && tag->getOpacity() > 0)
                tags.push_back(inkedBox(*tag));
        return tags;
    }

    /// Climbs on to a plate that starts the mode, and plays until it runs.
    void enterMode(PlateOption plate, GameMode mode) {
        // Lands at least once, then goes on until the hero stands ready and the next plate is one
        // he has to jump for himself. Only then is that plate replaced, so an automatic jump
        // already lined up is not disturbed.
        do {
            game.bot.land(JumpCheck::Good);
        } while (game.move() != MoveState::Ready || game.parts().stage.track.next().isAutoJump);
        game.setNextPlate(plate);
        game.bot.playUntil("the mode", [&] { return game.mode() == mode; });
    }

    /// Counts the frames in which a tag covers the next plate or the timing ring, and names the first.
    void watchTags() {
        // Stays empty when there is no next plate; the ring is still checked then.
        std::vector<Rect> aimed;
        if (const PlateSprite* plate = game.layers().back.nextPlate())
            addInkedBoxes(*plate, aimed);
        const MagicZoneSprite& zone = *game.layers().back.checkZone;
        const Rect ring = inkedBox(*zone.markImage);
        // The ring is tested as a circle because the corners of its box are empty. With a radius
        // of 50, a tag that begins 40 to the side of the centre meets the circle only up to 30
        // above it, so one at 35 is clear though it lies inside the box.
        const Circle circle{ring.centre(), std::min(ring.size.width, ring.size.height) / 2};
        for (const Rect& tag : shownTags()) {
            const HeightSpan ringSpan = spanOf(circle, tag.minX(), tag.maxX());
            // The span has low above high when the tag lies wholly to one side of the circle, and
            // then nothing is covered.
            bool covers = zone.isVisible() && ringSpan.low <= ringSpan.high && ringSpan.low < tag.maxY() &&
                          ringSpan.high > tag.minY();
            for (const Rect& box : aimed)
                covers = covers || overlaps(tag, box);
            // The count rises only when something is covered, because && stops before it
            // otherwise. A tag adds at most one fault a frame, however many boxes it covers, and
            // only the first fault is described.
            if (covers && faults++ == 0)
                firstFault = fmt::format("a tag at ({}, {}) on floor {}", tag.minX(), tag.minY(),
                                         game.parts().stage.world.floor());
        }
    }

    rig::RunGame game;
    int faults = 0;
    std::string firstFault;
};

TEST_P(RunHudLayout, HeightTagsLeaveTheNextPlateAndItsRingInSightOnEveryFloor) {
    game.start({{2003, 1}, {item::PlayPet, 2003}});
    // Life is put back to 80 whenever it falls below 30, so the climb to the top floor cannot end
    // for lack of it.
    game.bot.aim = [&] {
        if (game.life() < 30)
            game.setLife(80);
        return JumpCheck::Perfect;
    };
    game.bot.playUntil(
        "the top floor",
        [&] {
            // Runs before the stop condition is worked out, so the last frame is inspected too.
            watchTags();
            return game.parts().stage.world.floor() == kTopFloor && game.parts().stage.body.isOnGround() &&
                   game.move() == MoveState::Ready;
        },
        400);
    EXPECT_EQ(faults, 0) << firstFault;
}

TEST_P(RunHudLayout, JudgementsLeaveTheHeroAndTheNextPlateInSight) {
    game.start({{2003, 1}, {item::PlayPet, 2003}});
    int landing = 0;
    game.bot.aim = [&] {
        if (game.life() < 30)
            game.setLife(80);
        // Repeats every four landings: the fifth has index 4 % 4 = 0 and is perfect again. The mix
        // brings up the different judgements, and the miss also moves the hero against his plate
        // in another way.
        constexpr JumpCheck kRound[] = {JumpCheck::Perfect, JumpCheck::Perfect, JumpCheck::Good, JumpCheck::Miss};
        return kRound[landing++ % std::size(kRound)];
    };
    const HUD_JumpStateSprite& judgement = *game.layers().hud.jumpStateSprite;
    game.bot.playUntil(
        "the third floor",
        [&] {
            std::vector<Rect> needed;
            if (const PlateSprite* plate = game.layers().back.nextPlate())
                addInkedBoxes(*plate, needed);
            addInkedBoxes(game.layers().figure(), needed);
            // Each picture of the judgement is tested by itself, since one box around them all
            // would also take in the gaps between them.
            for (const Ref<Node>& part : judgement.getChildren()) {
                if (!judgement.isVisible() || !part->isVisible() || part->getOpacity() < kReadable)
                    continue;
                for (const Rect& box : needed)
                    if (overlaps(inkedBox(*part), box) && faults++ == 0)
                        firstFault = fmt::format("a judgement at ({}, {}) on floor {}", inkedBox(*part).minX(),
                                                 inkedBox(*part).minY(), game.parts().stage.world.floor());
            }
            return game.parts().stage.world.floor() == 3 && game.parts().stage.body.isOnGround() &&
                   game.move() == MoveState::Ready;
        },
        400);
    EXPECT_EQ(faults, 0) << firstFault;
}

TEST_P(RunHudLayout, BlueModeWordsFloatClearOfTheCounters) {
    game.start();
    enterMode(PlateOption::BlueMode, GameMode::Blue);
    // The list of counters is taken once, but their boxes are measured anew in each frame because
    // their contents change during the mode.
    const std::vector<const Node*> top = game.layers().hud.topParts();
    game.bot.playUntil("its end", [&] {
        for (const Ref<Node>& part : game.layers().figure().blueHud->getChildren()) {
            const auto* word = dynamic_cast<const Sprite*>(part.get());
            // Opacity is not asked here, so even a word that has almost faded has to keep off the
            // counters.
            if (!word || !word->isVisible() || !word->getFrameName().starts_with("Ui_game_opinion"))
                continue;
            std::vector<Rect> hud;
            for (const Node* counter : top)
                addInkedBoxes(*counter, hud);
            for (const Rect& box : hud)
                if (overlaps(inkedBox(*word), box) && faults++ == 0)
                    firstFault = fmt::format("{} at ({}, {})", word->getFrameName(), inkedBox(*word).minX(),
                                             inkedBox(*word).minY());
        }
        return game.mode() != GameMode::Blue;
    });
    EXPECT_EQ(faults, 0) << firstFault;
}

TEST_P(RunHudLayout, BlueModeWordsLeaveTheRiderHisMountAndTheBarInSight) {
    game.start();
    enterMode(PlateOption::BlueMode, GameMode::Blue);
    const HeroSprite& figure = game.layers().figure();
    // Keeps the early tap to a single one; the rest of the mode is left to the bot.
    bool hasTapped = false;
    int words = 0;
    game.bot.playUntil("its end", [&] {
        // The first tap as soon as the panel shows, while the rider still glides in from under the counters.
        if (!hasTapped && figure.blueHud->isVisible() && game.parts().blue.isRunning()) {
            // Down and up come in the same frame, which makes it a short tap and leaves no touch
            // held for the bot's own input.
            hasTapped = true;
            engine::input().touchDown({600, 200});
            engine::input().touchUp({600, 200});
        }
        // The rider with his mount, and the panel's bar.
        std::vector<Rect> needed{inkedBox(*figure.blueHud)};
        addInkedBoxes(*figure.heroBlue->body, needed);
        for (const Sprite* word : readableWords(*figure.blueHud, "Ui_game_opinion")) {
            ++words;
            for (const Rect& box : needed)
                if (overlaps(inkedBox(*word), box) && faults++ == 0)
                    firstFault = fmt::format("{} at ({}, {}) on a box at ({}, {})", word->getFrameName(),
                                             inkedBox(*word).minX(), inkedBox(*word).minY(), box.minX(), box.minY());
        }
        return game.mode() != GameMode::Blue;
    });
    // Without this, a mode that never showed a word would pass with no faults.
    EXPECT_GT(words, 0);
    EXPECT_EQ(faults, 0) << firstFault;
}

TEST_P(RunHudLayout, RedModeVerdictsStandClearOfTheirBursts) {
    game.start();
    enterMode(PlateOption::RedMode, GameMode::Red);
    // Counts readable words in each frame, not missiles, so one hit that stays on screen raises it
    // many times. Only being above 0 matters.
    int hits = 0;
    const float screenHeight = engine::winSize().height;
    game.bot.playUntil("its end", [&] {
        // Meteors are found among the hero layer's children by their type. Those without a visible
        // burst are passed over, as they have no verdict to compare.
        for (const Ref<Node>& child : game.layers().hero.getChildren()) {
            const auto* meteor = dynamic_cast<const MeteoSprite*>(child.get());
            const FX_Bomb* bomb = meteor ? burstOf(*meteor) : nullptr;
            if (!bomb || !bomb->isVisible())
                continue;
            for (const Sprite* word : readableWords(*meteor, "red_check")) {
                ++hits;
                const Rect box = inkedBox(*word);
                // A verdict must miss its own burst and also lie wholly between the bottom and the
                // top of the screen, so moving it out of the way past an edge is no solution. The
                // sides are not checked.
                const bool isClear = !overlaps(box, inkedBox(*bomb)) && box.minY() >= 0 && box.maxY() <= screenHeight;
                if (!isClear && faults++ == 0)
                    firstFault = fmt::format("{} at ({}, {}), its burst at ({}, {})", word->getFrameName(), box.minX(),
                                             box.minY(), inkedBox(*bomb).minX(), inkedBox(*bomb).minY());
            }
        }
        return game.mode() != GameMode::Red;
    });
    EXPECT_GT(hits, 0) << "no missile hit";
    EXPECT_EQ(faults, 0) << firstFault;
}

TEST_P(RunHudLayout, OneHeightTagShowsWhileTheHeightsAreEqual) {
    game.start();
    const auto checkTags = [&] {
        const float hero = game.parts().stage.body.height();
        const float best = game.counters().heightPx;
        const std::vector<Rect> tags = shownTags();
        const bool stacked = tags.size() == 2 && overlaps(tags[0], tags[1]);
        // Compares the heights as text with one decimal, as a player would read them: 12.31 and
        // 12.34 metres both give 12.3 and need only one tag, while 12.36 gives 12.4 and may have
        // its own.
        const bool twice = tags.size() == 2 && fmt::format("{:.1f}", metresAboveGround(hero)) ==
                                                   fmt::format("{:.1f}", metresAboveGround(best));
        // Three faults in one: anything but a single tag while the hero is at or above his best,
        // two tags on top of each other, or two with the same number. Below the best height, one
        // tag or none is accepted.
        if (((tags.size() != 1 && hero >= best) || stacked || twice) && faults++ == 0)
            firstFault = fmt::format("{} tags at heights {} and {} on floor {}", tags.size(), hero, best, game.floor());
    };
    // The start is checked before the bot makes its first jump, when both heights are still those
    // of the ground.
    checkTags();
    // The lambda carries its own count of landings, which is why it is mutable; the game is
    // captured by reference.
    game.bot.aim = [&, landing = 0]() mutable {
        if (game.life() < 30)
            game.setLife(80);
        constexpr JumpCheck kRound[] = {JumpCheck::Perfect, JumpCheck::Perfect, JumpCheck::Good, JumpCheck::Miss};
        return kRound[landing++ % std::size(kRound)];
    };
    game.bot.playUntil(
        "the third floor",
        [&] {
            checkTags();
            return game.floor() == 3 && game.parts().stage.body.isOnGround() && game.move() == MoveState::Ready;
        },
        400);
    EXPECT_EQ(faults, 0) << firstFault;
}

TEST_P(RunHudLayout, ThePriestsLeapOverACaughtHeroPassesUnderTheHud) {
    game.start();
    // Life is taken away only above 1200, so that the priest has to come up to a plate and his
    // leap takes place high on the screen.
    game.bot.playUntil("a plate up in the air", [&] { return game.parts().stage.body.height() > 1200; });
    game.setLife(0);
    const std::vector<const Node*> top = game.layers().hud.topParts();
    game.bot.playUntil("the charm", [&] {
        const PursuerStep step = game.parts().pursuer.step();
        // Frames before the catch are ignored. The first frame of the charm is still measured
        // before the condition ends the play.
        if (step != PursuerStep::CatchOnPlate && step != PursuerStep::Charm)
            return false;
        std::vector<Rect> priest;
        addInkedBoxes(*game.layers().back.pursuer, priest);
        std::vector<Rect> hud;
        for (const Node* part : top)
            addInkedBoxes(*part, hud);
        // Every box of the priest is set against every box of the counters, so one frame can add
        // several faults.
        for (const Rect& mine : priest)
            for (const Rect& box : hud)
                if (overlaps(mine, box) && faults++ == 0)
                    firstFault = fmt::format("the priest at ({}, {})", mine.minX(), mine.minY());
        return step == PursuerStep::Charm;
    });
    EXPECT_EQ(faults, 0) << firstFault;
}

// Each test above runs once for each width; a new width added here is covered by all of them.
INSTANTIATE_TEST_SUITE_P(Widths, RunHudLayout, testing::Values(960.f, 1137.f));

} // namespace
} // namespace jolvak
