/*
 * Captures each popup of a run over a plain backdrop. The fixture adds one popup layer with its
 * popups, and each test opens one, fills it with sample values and captures it. Only the result
 * waits for a condition; the others are captured at once or after a fixed time.
 */
#include "run_view/popups/boast/proud_clipping.h"
#include "run_view/popups/boast/proud_popup.h"
#include "run_view/popups/couple_box.h"
#include "run_view/popups/game_popup_layer.h"
#include "state/dao.h"
#include "tests/run_view/hud/hud_stage.h"

namespace jolvak {
namespace {

class RunPopupScreens : public HudStage {
protected:
    // The popup layer below is a member with an initializer, so it is added before this body runs.
    // The backdrop therefore needs the order -1 to lie behind it.
    RunPopupScreens() { stage.add(LayerColor::create(Color4{67, 48, 127, 255}), -1); }

    GamePopupLayer* popups = stage.add(GamePopupLayer::create());
};

TEST_F(RunPopupScreens, Result) {
    RunReport run;
    run.totals = sampleRun();
    run.totals.score = 1'284'500;
    run.totals.perfectCount = 148;
    run.totals.distancePx *= 23;
    popups->showResult(run);
    stage.capture("popup-result-start");
    // The first count has to finish before the same popup is given a second result, this time with
    // friends to overtake.
    ASSERT_TRUE(stage.runUntil([&] { return popups->showResultAction(); }));

    DAO::getInstance()->setKakaoMyNick("跳跳");
    run.ownEntry = ProudUser::create(8, "2", "跳跳", 0);
    run.friendList = {ProudUser::create(4, "14", "小狐狸", 9000), ProudUser::create(3, "7", "小月", 2'000'000)};
    run.friendList[0]->isPassed = true;
    // Captures the report by reference and gives a plain pointer to an entry that its friend list
    // owns, so the report must outlive the popup's use of it.
    run.setProfileData = [&](int) { return run.friendList[0].get(); };
    popups->showResult(run);
    stage.run(2.1f);
    stage.capture("popup-result-rank-up");
}

TEST_F(RunPopupScreens, Pause) {
    popups->pausePopup->setVisible(true);
    popups->pausePopup->showMusicOn(true);
    stage.capture("popup-pause");
}

TEST_F(RunPopupScreens, Offers) {
    popups->bestShopPopup->setVisible(true);
    popups->bestShopPopup->select(popups->bestShopPopup->distanceIcon);
    stage.capture("popup-offers");
}

TEST_F(RunPopupScreens, LastChance) {
    Pop_LastChanceSprite* slot = popups->lastChancePopup;
    slot->setVisible(true);
    // Scrolls by the distance from icon 3 to the window's centre, which brings that icon to the
    // middle for the pick.
    slot->scrollClipping(engine::winCentre().x - slot->iconOf(3)->getPositionX());
    slot->showPick();
    stage.run(0.12f);
    stage.capture("popup-last-chance");
}

TEST_F(RunPopupScreens, Boast) {
    popups->createProudPopup();
    stage.capture("popup-boast");

    // The popup is first captured without these rows; the list is then added by hand and filled
    // with three friends.
    auto* list = popups->proudPopup->list->addChild(ProudClipping::create());
    list->setUserList({ProudUser::create(1, "7", "小月", 1'284'500), ProudUser::create(2, "12", "大牛", 90'210),
                       ProudUser::create(3, "18", "清风", 7400)});
    stage.capture("popup-boast-rows");
}

TEST_F(RunPopupScreens, CoupleBox) {
    // Hides the run's own popups, so that the couple box stands alone in the picture.
    popups->hide();
    stage.add(GameCoupleBoxLayer::create([](int) {}))->setPopup();
    stage.capture("popup-couple-box");
}

} // namespace
} // namespace jolvak
