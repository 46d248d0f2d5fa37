/*
 * Checks the brief messages of a run: landing judgements, used items, popup texts, the super
 * banner and the count before play resumes. Each test adds one display, starts a message, steps
 * time and reads what is shown, mostly through glyphsOf(), which turns visible sprites into text.
 * Several messages go through the same display, so anything left over from an earlier one makes a
 * later check fail.
 */
#include "run_view/hud/item_box.h"
#include "run_view/hud/words/jump_state.h"
#include "run_view/hud/words/pop_text.h"
#include "run_view/hud/words/resume_count.h"
#include "state/dao.h"
#include "tests/run_view/hud/hud_stage.h"

#include <algorithm>

namespace jolvak {
namespace {

class HudMessages : public HudStage {
protected:
    HudMessages() { stage.loadSheets({"Plates", "BackCommon"}); }
};

TEST_F(HudMessages, JudgementShowsItsWordComboAndStreakAndNothingOfTheLastOne) {
    struct Case {
        JumpCheck check;
        int combo, streak;
        std::string_view word, style, comboText, streakText;
    };
    // The rows sit at the limits: a combo of 1 is not shown, style 01 still holds at 25, 02 at 26
    // and 03 at 51. A streak shows from 2, which also changes the word from 5 to 6. Numbers stop
    // at 999 and 99, and a miss shows neither, even with a combo of 7 and a streak of 3.
    const Case cases[] = {
        {JumpCheck::Good, 9, 0, "3", "01", "9", ""},
        {JumpCheck::Good, 1, 0, "3", "", "", ""},
        {JumpCheck::Good, 25, 0, "3", "01", "25", ""},
        {JumpCheck::Excellent, 26, 0, "4", "02", "26", ""},
        {JumpCheck::Perfect, 51, 1, "5", "03", "51", ""},
        {JumpCheck::Perfect, 100, 2, "6", "03", "100", "2"},
        {JumpCheck::Perfect, 1500, 123, "6", "03", "999", "99"},
        {JumpCheck::Miss, 7, 3, "1", "", "", ""},
    };
    auto* display = stage.add(HUD_JumpStateSprite::create());
    for (const Case& landing : cases) {
        SCOPED_TRACE(landing.combo);
        display->showState(landing.check, landing.combo, landing.streak);
        EXPECT_EQ(glyphsOf(display, "Ui_game_opinion_0"), landing.word);
        EXPECT_EQ(glyphsOf(display, "Ui_game_cnum_"), landing.comboText);
        // With the style in the prefix the same digits must come out, so no digit may come from
        // another style.
        EXPECT_EQ(glyphsOf(display, fmt::format("Ui_game_cnum_{}", landing.style)), landing.comboText);
        EXPECT_EQ(glyphsOf(display, "Ui_game_opinion_num"), landing.streakText);
        EXPECT_EQ(sees("Ui_game_opinion_cross.png"), !landing.streakText.empty());
        EXPECT_EQ(display->getOpacity() != 0, !landing.comboText.empty());
        // Short enough that the display is still up when the next landing replaces it.
        stage.run(0.4f);
        EXPECT_TRUE(display->isVisible());
    }
    // This makes 0.55 s since the last landing, by when the display has hidden itself.
    stage.run(0.15f);
    EXPECT_FALSE(display->isVisible());
}

TEST_F(HudMessages, UsedItemFloatsAwayOnceAndTheRowClosesUp) {
    using enum InGameItemType;
    auto* row = stage.add(HUD_ItemBoxSprite::create());
    row->setItemBox({None, LastFever, None, Shield});
    // The two None entries make no child, so the shield is the second child though it is fourth in
    // the list.
    ASSERT_EQ(row->getChildren().size(), 2u);
    const Vec2 firstPlace = row->getChildren()[0]->getPosition();
    const Node* shield = row->getChildren()[1];

    EXPECT_FALSE(row->showUseItemBox(BigJump));
    EXPECT_TRUE(row->showUseItemBox(LastFever));
    stage.run(0.3f);
    EXPECT_TRUE(row->isInItemBox(LastFever));
    // The box is still leaving, and a second use is accepted too. It must nevertheless be gone 1.8
    // s after the first use, with the shield moved into its place.
    EXPECT_TRUE(row->showUseItemBox(LastFever));
    stage.run(1.5f);
    EXPECT_FALSE(row->isInItemBox(LastFever));
    EXPECT_TRUE(row->isInItemBox(Shield));
    EXPECT_NEAR(shield->getPositionX(), firstPlace.x, 0.01);
}

TEST_F(HudMessages, NewMessageReplacesTheOldOneAndPlaysInFull) {
    auto* messages = stage.add(HUD_PopTextActionSprite::create());
    DAO::getInstance()->setTheBoxType(BoxType::Bronze);
    messages->showPopText(PopTextType::Box);
    ASSERT_TRUE(sees("ingame_box3.png"));
    EXPECT_EQ(stage.findPicture("ingame_box3.png")->getPosition(), Vec2(engine::winCentre().x - 200, 470));

    // The box message is still young here, so the next one has to take over its position and
    // opacity as well as its picture.
    stage.run(0.6f);
    messages->showPopText(PopTextType::StartFever);
    stage.run(0.4f);
    const Node* message = stage.findPicture("game_ui_startfever_01.png");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getPosition(), engine::winCentre());
    EXPECT_EQ(message->getOpacity(), engine::kOpaque);
    stage.run(0.5f);
    // 0.9 s after its start the message is over.
    EXPECT_FALSE(message->isVisible());
}

TEST_F(HudMessages, SuperBannerPlaysTheSameEveryTime) {
    auto* messages = stage.add(HUD_PopTextActionSprite::create());
    std::vector<Rect> boxes;
    // A mode with no banner of its own repeats the last.
    for (const GameMode mode : {GameMode::Blue, GameMode::CoinFever}) {
        messages->showSuperChangeText(mode);
        stage.run(0.05f);
        // Taken 0.05 s into each showing, so the two boxes differ if the first showing leaves a
        // scale or position behind.
        boxes.push_back(stage.findPicture("game_ui_superfever_change_00.png")->boundingBox());
        stage.run(0.6f);
        const Node* mark = stage.findPicture("game_ui_superfever_mark_02.png");
        ASSERT_NE(mark, nullptr);
        EXPECT_NEAR(mark->boundingBox().centre().x, engine::winCentre().x + 150, 0.01);
        stage.run(0.6f);
        // An empty prefix matches every frame name, so an empty result means that no child sprite
        // is visible.
        EXPECT_EQ(glyphsOf(messages, ""), "");
    }
    EXPECT_EQ(boxes[0], boxes[1]);
}

TEST_F(HudMessages, CountRunsThreeTwoOneGoAndRaisesItsFlag) {
    auto* count = stage.add(HUD_ResumeSprite::create());
    count->showCountThree();
    // The pictures change every 0.8 s. Starting at 0.6 s puts the looks at 0.6, 1.4, 2.2 and 3.0
    // s, away from the changes, and the last step ends at 3.8 s, when the flag must be up. The
    // frame ending in 4 is the one for "go".
    stage.run(0.6f);
    for (const std::string_view picture : {"3", "2", "1", "4"}) {
        EXPECT_EQ(glyphsOf(count, ""), picture);
        EXPECT_FALSE(count->isCountComplete);
        stage.run(0.8f);
    }
    EXPECT_TRUE(count->isCountComplete);
    EXPECT_EQ(glyphsOf(count, ""), "");
    EXPECT_EQ(std::ranges::count(stage.sounds, "sound/game_start_count.mp3"), 3);
    EXPECT_EQ(stage.sounds.back(), "sound/game_start_go.mp3");
}

TEST_F(HudMessages, SuperRatingStandsAloneForAMomentBeforeItFades) {
    auto* state = stage.add(HUD_JumpStateSprite::create());
    state->showSuperState(2);
    stage.run(0.25f);
    // Rating 2 shows the frame ending in 3, and no other child sprite is visible beside it.
    ASSERT_EQ(glyphsOf(state, ""), "3");
    EXPECT_EQ(stage.findPicture("Ui_game_opinion_03.png")->getOpacity(), engine::kOpaque);
    stage.run(0.6f);
    EXPECT_FALSE(state->isVisible());
}

} // namespace
} // namespace jolvak
