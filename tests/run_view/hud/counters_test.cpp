/*
 * Gives numbers to the counters of the display and compares the digits that are then shown. A
 * counter is reused from case to case, so digits left over from a longer number would show up as a
 * wrong text.
 */
#include "run_view/hud/gauges/blue_hud.h"
#include "run_view/hud/numbers/counters.h"
#include "tests/run_view/hud/hud_stage.h"

namespace jolvak {
namespace {

using HudCounters = HudStage;

TEST_F(HudCounters, GroupDigitsInThreesWhateverWasShownBefore) {
    auto* score = stage.add(HUD_ScoreSprite::create());
    EXPECT_EQ(glyphsOf(score, "Ui_game_num_score"), "0");
    // The order matters, as shorter numbers follow longer ones. 12,345,678 is held at 9,999,999
    // and -5 at 0.
    const std::pair<int, std::string_view> cases[] = {
        {999, "999"},         {1000, "1,000"}, {1'000'000, "1,000,000"}, {12'345'678, "9,999,999"},
        {987'654, "987,654"}, {-5, "0"},
    };
    for (const auto& [number, text] : cases) {
        score->setNumber(number);
        EXPECT_EQ(glyphsOf(score, "Ui_game_num_score"), text);
    }
}

TEST_F(HudCounters, MetreSignFollowsTheLastDigit) {
    auto* metres = stage.add(HUD_MeterSprite::create());
    metres->setNumber(1234);
    EXPECT_EQ(glyphsOf(metres, ""), "1,234m");
    metres->setNumber(5);
    const Node* sign = stage.findPicture("Ui_game_num_meter_m.png");
    // Going from 1,234 to 5 has to bring the sign back to one sign width right of the last digit.
    EXPECT_EQ(sign->getPositionX(), stage.findPicture("game_ui_number_5.png")->getPositionX() + sign->getWidth());
}

TEST_F(HudCounters, SpeedShowsTheWholePartOfTheRoundedValue) {
    auto* speed = stage.add(HUD_BlueScoreSprite2::create());
    // The value is rounded to one decimal before the fraction is dropped: 7.96 becomes 8.0 and
    // shows 8, while 7.9 shows 7. Of 4567 the first three digits are shown.
    const std::pair<float, std::string_view> cases[] = {
        {123.4f, "123"}, {7.96f, "8"}, {7.9f, "7"}, {-3, "0"}, {4567, "456"}};
    for (const auto& [value, text] : cases) {
        speed->setNumber(value);
        EXPECT_EQ(glyphsOf(speed, ""), text);
    }
}

TEST_F(HudCounters, GreenNumberSetsAOneCloserThanOtherDigits) {
    auto* number = stage.add(FontGameHulkNumber::create());
    const float digitWidth = FontGameHulkNumber::selectNumberSprite(0)->getWidth();
    // Widths are in units of the digit 0: 11 takes 1.1, while 80, which has no 1, takes 1.6.
    for (const auto& [value, widths] : {std::pair{11, 1.1f}, {18, 1.225f}, {80, 1.6f}}) {
        EXPECT_NEAR(number->ViewNumberSprite(value)->getWidth(), widths * digitWidth, 0.01);
        EXPECT_EQ(glyphsOf(number, ""), std::to_string(value));
    }
}

TEST_F(HudCounters, BluePanelStartsEachModeAfresh) {
    auto* panel = stage.add(FX_Blue_HUD_Sprite::create());
    const Node* dial = stage.findPicture("superchange_gauge_04.png");
    const Vec2 rest = dial->getPosition();

    panel->startHudAction();
    panel->setScoreValue(5);
    // Values add up, 5 + 7 = 12, until the panel is started again and goes back to 0.
    panel->setScoreValue(7);
    EXPECT_EQ(glyphsOf(panel->scoreNumber, ""), "12");
    panel->showTextAction(3);
    // The call with 2 does not displace the 3 shown just before.
    panel->showTextAction(2);
    EXPECT_EQ(glyphsOf(panel, "Ui_game_opinion"), "3");
    stage.run(0.12f);
    EXPECT_NE(dial->getPosition(), rest);

    panel->ActionComplete();
    stage.run(0.05f);
    EXPECT_EQ(dial->getPosition(), rest);
    panel->startHudAction();
    EXPECT_EQ(glyphsOf(panel->scoreNumber, ""), "0");
}

} // namespace
} // namespace jolvak
