/*
 * Checks the widgets on a bare stage without a lobby: outlined text, digit pictures, item icons,
 * button roles, frame names, jump sounds and the scrolling list. Text is judged by its pixels and
 * its width, sounds by the list of files that the stage records. The list is tested through a
 * small subclass that supplies numbered records and notes the pages asked for and the rows tapped,
 * so that scroll positions can be worked out from its row height.
 */
#include "engine/platform/audio.h"
#include "engine/platform/settings.h"
#include "state/setting_keys.h"
#include "tests/support/stages/stage.h"
#include "ui/buttons/button_role.h"
#include "ui/lists/game_item_sprite.h"
#include "ui/lists/vertical_scroll_layer.h"
#include "ui/sound_play.h"
#include "ui/text/digit_numbers.h"
#include "ui/text/frame_names.h"
#include "ui/text/stroke_text.h"

#include <gmock/gmock.h>

using namespace jolvak;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

TEST(OutlinedLabels, OutlineSurroundsTheTextAndTurnsBlackOnChange) {
    rig::Stage stage({.pixels = true});
    stage.add(LayerColor::create(Color4{0, 0, 255, 255}));
    StrokeText* text = stage.add(StrokeText::create("I", font::kText, 100, 6, Color3{255, 0, 0}));
    text->setPosition(engine::winCentre());
    // Walks 30 pixels to the right from the middle of the letter. A colour counts only when two
    // neighbouring pixels share it, which drops the blended pixels on the edges, and a run is
    // noted once however wide it is.
    const auto coloursFromTheStemOutwards = [&] {
        stage.step();
        std::vector<Color3> runs;
        Color3 last;
        for (int x = 0; x < 30; ++x) {
            const Color3 colour = stage.pixelAt(static_cast<int>(engine::winCentre().x) + x, 320);
            if (colour == last && (runs.empty() || runs.back() != colour))
                runs.push_back(colour);
            last = colour;
        }
        return runs;
    };
    EXPECT_THAT(coloursFromTheStemOutwards(), ElementsAre(engine::kWhite, Color3{255, 0, 0}, Color3{0, 0, 255}));
    text->setString("l");
    EXPECT_THAT(coloursFromTheStemOutwards(), ElementsAre(engine::kWhite, engine::kBlack, Color3{0, 0, 255}));
}

TEST(OutlinedLabels, NumbersAreGroupedAndEmptyTextHasNoOutline) {
    rig::Stage stage;
    StrokeNumber* number = StrokeNumber::create(1234567, font::kScore, 20);
    EXPECT_EQ(number->getString(), "1,234,567");
    const float wide = number->getWidth();
    number->setNumber(-123);
    // The minus sign does not count as a digit, or a comma would follow it.
    EXPECT_EQ(number->getString(), "-123");
    EXPECT_LT(number->getWidth(), wide);

    StrokeText* text = StrokeText::create("", font::kText, 20);
    EXPECT_EQ(text->getChildren().size(), 1U);
    text->setString("a");
    text->setString("b");
    // Two changes of text still leave two children: the outline is replaced and not piled up.
    // Empty text has one child less, as it needs no outline.
    EXPECT_EQ(text->getChildren().size(), 2U);
}

TEST(DigitNumbers, EachStyleTakesTheWidthOfItsLayout) {
    rig::Stage stage;
    stage.loadSheets({"FontMainTopCharmCountNumber", "FontFriendCountNumber", "FontGoldNumber", "FontRankingNumber",
                      "FontShopGiveNumber"});
    const struct {
        DigitNumber* number;
        std::size_t glyphs;
        float widthInGlyphs;
        float overlap;
    } styles[] = {
        {FontFriendCountNumber::create(), 2, 2, 0},       {FontMainRankingNumber::create(), 2, 2, 20},
        {FontMainTopCharmCountNumber::create(), 3, 3, 0}, {FontShopItemRewardNumber::create(), 3, 3, 0},
        {FontShopItemBuyNumber::create(), 2, 1.8f, 0},    {FontMainPlayerHiScoreNumber::create(), 5, 4 + 1 / 3.0f, 0},
    };
    for (const auto& style : styles) {
        style.number->ViewNumberSprite(4, 9876543);
        // The long number comes first, so that digits left over from it would spoil the count for
        // 12.
        style.number->ViewNumberSprite(4, 12);
        ASSERT_EQ(style.number->getChildren().size(), style.glyphs);
        const float glyph = style.number->getChildren().back()->getWidth();
        // With a glyph 30 wide, the ranking style must be 2 * 30 - 20 = 40 wide and the high score
        // style 130.
        EXPECT_NEAR(style.number->getWidth(), style.widthInGlyphs * glyph - style.overlap, 0.01);
    }
}

TEST(ItemIcon, ShowsOnlyThePartsAskedFor) {
    rig::Stage stage;
    stage.loadSheets({"SystemPopUp"});
    GameItemSprite* icon = stage.add(
        GameItemSprite::createWithSpriteFrameName(itemFrame(705), 40, 0.15f, false, 3, true, SaleType::Event, 0.999f));
    EXPECT_FALSE(stage.findText("+40"));
    EXPECT_TRUE(stage.findText("+15%") && stage.findText("3") && stage.findText("99%"));
    EXPECT_TRUE(stage.findPicture("shop_ui_sale_02.png"));

    icon->setItemRewardCount(40, 0, true);
    icon->setEventRate(SaleType::None, 0);
    EXPECT_TRUE(stage.findText("+40"));
    EXPECT_FALSE(stage.findText("%"));

    EXPECT_EQ(GameItemSprite::createWithSpriteFrameName("nothing.png"), nullptr);
    // The stage fails a test in which a picture was missing, so the one miss made on purpose is
    // taken off its record here.
    EXPECT_EQ(stage.takeMissing().size(), 1U);
}

// Blanks are ignored, but the rest of the caption must match as a whole: 点击关闭按键 contains 关闭 and is
// still no Cancel caption.
TEST(ButtonRoles, TheCaptionTellsWhichButtonsBackOutAndTheyWearTheSecondStateOfTheirPicture) {
    const std::pair<std::string_view, ButtonRole> captions[] = {
        {"取 消", ButtonRole::Cancel},
        {"取消", ButtonRole::Cancel},
        {"关 闭", ButtonRole::Cancel},
        {"거부", ButtonRole::Cancel},
        {"确 认", ButtonRole::Confirm},
        {"购 买", ButtonRole::Confirm},
        {"승락", ButtonRole::Confirm},
        {"点击关闭按键", ButtonRole::Confirm},
        {"", ButtonRole::Confirm},
        // Blanks of every width that a keyboard or a catalogue puts between the letters.
        {"取\u3000消", ButtonRole::Cancel},
        {"\u00a0关\t闭\u3000", ButtonRole::Cancel},
    };
    for (const auto& [caption, role] : captions)
        EXPECT_EQ(roleOfCaption(caption), role) << caption;
    EXPECT_EQ(frameForRole("ui_btn_box_03.png", ButtonRole::Cancel), "ui_btn_box_03_cancel.png");
    EXPECT_EQ(frameForRole("ui_btn_box_03.png", ButtonRole::Confirm), "ui_btn_box_03.png");
}

TEST(FrameNames, NumbersWithoutAPictureFallBackToTheFirst) {
    EXPECT_EQ(profileFrame(20), "pop_profile_20.png");
    EXPECT_EQ(profileFrame(0), "pop_profile_01.png");
    // Long and short hero codes lead to the same picture, and pet 2032 uses number 32. Numbers out
    // of range, such as 0, 1006 or -5, get picture 01.
    EXPECT_EQ(heroFrame(1003), heroFrame(3));
    EXPECT_EQ(heroRankFrame(1006), "main_ui_rank_cha_01.png");
    EXPECT_EQ(petFrame(2032, 4), "pet_32_04.png");
    EXPECT_EQ(petFrame(-5), "pet_01_01.png");
}

class GameSound : public testing::Test, public rig::Stage {
protected:
    // The player is shared by the whole process and remembers how far the jump sound has risen, so
    // each test begins with a new one.
    GameSound() { SoundPlayClass::reset(); }

    std::vector<std::string> jump(int hero, JumpCheck judgement, bool spring = false) {
        // Cleared so that the result holds only what this one jump played.
        sounds.clear();
        SoundPlayClass::getInstance()->SoundJumpUp(hero, judgement, spring);
        return sounds;
    }
};

TEST_F(GameSound, JumpSoundRisesWithPerfectsAndFallsBack) {
    // Five perfects in a row play steps 2, 3, 4, 5 and again 5, the top. The checks that follow
    // use the same player and start from the step reached so far, so their order matters. Hero 6
    // and judgement 7 have no voice and play the jump sound alone.
    for (const char step : {'2', '3', '4', '5', '5'})
        EXPECT_THAT(jump(2, JumpCheck::Perfect),
                    ElementsAre(MatchesRegex("sound/tovrin_ep_0[1-4].mp3"), fmt::format("sound/jump_0{}.wav", step)));
    EXPECT_THAT(jump(5, JumpCheck::Good), ElementsAre(MatchesRegex(".*pimrok_good.*"), "sound/jump_04.wav"));
    EXPECT_THAT(jump(6, JumpCheck::Perfect), ElementsAre("sound/jump_04.wav"));
    EXPECT_THAT(jump(1, static_cast<JumpCheck>(7)), ElementsAre("sound/jump_04.wav"));
    EXPECT_THAT(jump(3, JumpCheck::Miss, true), ElementsAre(MatchesRegex(".*robot_long.*"), "sound/spring_sound.wav"));
    EXPECT_THAT(jump(3, JumpCheck::None), ElementsAre("sound/jump_01.wav"));
}

// The stage fails a test that plays a file which does not exist.
TEST_F(GameSound, EveryVoiceThatCanBeDrawnExists) {
    for (int hero = 1; hero <= 5; ++hero) {
        // The voice is picked at random from several files, so a single jump would test just one
        // of them. Sixty rounds make it very likely that each file comes up.
        for (int draw = 0; draw < 60; ++draw) {
            for (const JumpCheck judgement : {JumpCheck::Bad, JumpCheck::Good, JumpCheck::Perfect})
                jump(hero, judgement);
            jump(hero, JumpCheck::Good, true);
        }
    }
}

TEST_F(GameSound, SwitchesSetTheVolumesAndOutlastARestart) {
    SoundPlayClass::getInstance()->SoundBGMVolumeOn();
    SoundPlayClass::getInstance()->SoundEffectVolumeOff();
    // The engine and the player are both renewed, so the switches can only come back from the
    // stored settings.
    restartEngine();
    SoundPlayClass::reset();
    EXPECT_TRUE(SoundPlayClass::getInstance()->isMusicOn());
    EXPECT_FLOAT_EQ(engine::audio::getMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(engine::audio::getEffectsVolume(), 0);
}

// A list with a view 400 high, from 100 to 500, and rows of 90. Seven row objects serve all
// records, and pages are asked for in steps of ten.
class NumberedList : public Creatable<NumberedList, VerticalScrollLayer> {
public:
    static constexpr float kRowHeight = 90;

    bool init(int records) {
        // Set first because addArray() cuts the data to it. A page asked for while it is still 0
        // would be empty.
        total = records;
        setScrollLayer(Rect(100, 100, 600, 400), 10, {600, kRowHeight}, 7);
        setTouchEnabled(true);
        return true;
    }

    /// How far the first record has moved up from its resting place.
    float offset() const {
        const Bar* top = getRows().front();
        // Works from whichever record the front row carries at the moment. Record i rests at 455 -
        // 90 * i, so a front row with record 2 at height 305 gives 305 + 180 - 455 = 30.
        return top->getPositionY() + static_cast<float>(top->getIndex()) * kRowHeight - (500 - kRowHeight / 2);
    }

    std::vector<int> pagesAsked;
    std::vector<int> tapped;

private:
    class Row : public Creatable<Row, Bar> {
    public:
        bool init(std::vector<int>* taps) {
            auto* button = BtnScale9Sprite::create("ui_btn_box_03.png", Size(500, 80), Size(15, 15), Size(15, 15));
            // The index is read at the time of the tap, because a recycled row changes its record.
            // Without the delay the tap is noted at once, and `taps` belongs to the list that
            // holds the row.
            buttons.add(addChild(button), [this, taps] { taps->push_back(getIndex()); }, {.delayed = false});
            return true;
        }
    };

    Bar* createItem(int) override { return Row::create(&tapped); }
    void addArray(int count) override {
        pagesAsked.push_back(count);
        // `count` is the number of records wanted in all, not the size of a page: a request for 30
        // with 25 records gives 25.
        data.resize(std::min(count, total));
    }

    int total = 0;
};

class ScrollList : public testing::Test, public rig::Stage {
protected:
    ScrollList() { loadSheets({"SystemPopUp"}); }
};

TEST_F(ScrollList, RecyclesItsRowsThroughEveryPageAndStopsAtBothEnds) {
    NumberedList* list = add(NumberedList::create(25));
    for (int flick = 0; flick < 3; ++flick) {
        drag({400, 120}, {400, 480}, 0.05f);
        run(2);
    }
    EXPECT_THAT(list->pagesAsked, ElementsAre(10, 20, 30));
    EXPECT_EQ(list->getChildren().size(), 7U);
    // At the end the last record rests on the bottom of the view, so the offset is the whole
    // length less the view: 2250 - 400 = 1850. The tap at 145 then hits the middle of the lowest
    // row, record 24.
    EXPECT_NEAR(list->offset(), 25 * NumberedList::kRowHeight - 400, 0.1);
    tap({400, 145});
    EXPECT_THAT(list->tapped, ElementsAre(24));

    for (int flick = 0; flick < 3; ++flick) {
        drag({400, 480}, {400, 120}, 0.05f);
        run(2);
    }
    EXPECT_NEAR(list->offset(), 0, 0.1);
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(list->getRows()[row]->getIndex(), row);
}

TEST_F(ScrollList, FlickCoastsButAHeldDragDoesNot) {
    NumberedList* list = add(NumberedList::create(25));
    // Both drags move at 500 points a second, so it is the time held, 0.6 against 0.2 seconds, and
    // not the speed that decides whether the list coasts.
    drag({400, 150}, {400, 450}, 0.6f);
    run(1);
    EXPECT_NEAR(list->offset(), 300, 0.1);
    drag({400, 150}, {400, 250}, 0.2f);
    run(1);
    EXPECT_NEAR(list->offset(), 300 + 100 + 210, 1); // 20 + 19 + ... + 1
    EXPECT_TRUE(list->tapped.empty());
}

TEST_F(ScrollList, ASlowDragScrollsWithoutTappingTheRowThatFollowsIt) {
    NumberedList* list = add(NumberedList::create(25));
    // The row moves up with the finger, which therefore stays on record 2 from press to release.
    // The distance moved has to rule out the tap.
    drag({400, 255}, {400, 285}, 1);
    EXPECT_NEAR(list->offset(), 30, 0.1);
    EXPECT_TRUE(list->tapped.empty());
}

TEST_F(ScrollList, ShortListSnapsBackAndTouchesFromOutsideAreIgnored) {
    NumberedList* list = add(NumberedList::create(3));
    // Three rows take up 270 of the 400, so there is nothing to scroll and the list must return to
    // its place.
    drag({400, 300}, {400, 450});
    run(1);
    EXPECT_NEAR(list->offset(), 0, 0.1);
    for (const Bar* row : list->getRows())
        EXPECT_FLOAT_EQ(row->getChildren().front()->getScale(), 1);

    // The touch begins above the view, which ends at 500. Moving into the view later must not make
    // it a drag or a tap.
    touchDown({400, 550});
    touchMove({400, 450});
    EXPECT_NEAR(list->offset(), 0, 0.1);
    touchUp({400, 450});
    EXPECT_TRUE(list->tapped.empty());
}

} // namespace
