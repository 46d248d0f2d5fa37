/*
 * Holds a run's pop-ups over a shade and plays the result in stages. The first showResult sets up
 * the count-up, showResultAction then advances it frame by frame, and a further showResult after
 * isCountUpDone shows the final score and the ranks. Two flags keep the order: isTickBusy spaces
 * the ticks and isFinalDone lets the score out once.
 */
#include "run_view/popups/game_popup_layer.h"

#include "engine/base/director.h"
#include "run_view/popups/boast/proud_popup.h"
#include "ui/sound_play.h"

namespace jolvak {

bool GamePopupLayer::init() {
    // Added first, so the pop-ups are drawn over the shade.
    Sprite* screenShade = addChildAt(Sprite::create("Images/game_ui_popup_screen.png"), engine::winCentre());
    screenShade->setScale(1.5f);
    resultPopup = addChild(Pop_ResultSprite::create());
    pausePopup = addChild(Pop_PauseSprite::create());
    lastChancePopup = addChild(Pop_LastChanceSprite::create());
    bestShopPopup = addChild(Pop_BestShopSprite::create());
    hidePopups();
    return true;
}

void GamePopupLayer::hide() {
    hidePopups();
    setVisible(false);
}

void GamePopupLayer::hidePopups() {
    for (Node* popup :
         std::initializer_list<Node*>{resultPopup, pausePopup, lastChancePopup, bestShopPopup, proudPopup})
        if (popup)
            popup->setVisible(false);
}

void GamePopupLayer::createProudPopup() {
    if (!proudPopup)
        proudPopup = addChild(Pop_ProudSprite::create());
    proudPopup->setVisible(true);
}

bool GamePopupLayer::proudVisibleCheck() const {
    return proudPopup && proudPopup->isVisible();
}

std::optional<int> GamePopupLayer::showResult(const RunReport& run) {
    if (isFinalDone)
        return std::nullopt;
    totals = run.totals;
    resultPopup->setVisible(true);
    for (const TallyRow row : kCounterRows)
        resultPopup->showRow(row, unitsOf(row, totals));

    if (!isCountUpDone) {
        // Builds a new count each time, so a repeated call before isCountUpDone starts the tally
        // over.
        countUp = CountUp(totals);
        resultPopup->showTotal(countUp.total());
        resultPopup->showCoins(totals.coinPreview());
        return std::nullopt;
    }

    isFinalDone = true;
    const int score = finalScore(totals);
    resultPopup->showTotal(score);
    resultPopup->showCoins(totals.wholeCoins());
    showRanks(run, score);
    playEffect("sound/score_end_01.mp3");
    return score;
}

// Ticks are held apart by the delay that countUp gives, but pickAction runs on every call, so a
// drained row is left without waiting for that delay.
bool GamePopupLayer::showResultAction() {
    if (isCountUpDone)
        return true;
    if (!isTickBusy)
        tick();
    return pickAction();
}

void GamePopupLayer::tick() {
    countUp.tick();
    if (countUp.isCounterMoving()) {
        resultPopup->showRow(countUp.row(), countUp.unitsLeft());
        playEffect("sound/score_start_01.mp3");
    }
    resultPopup->showTotal(countUp.total());
    isTickBusy = true;
    runAfter(countUp.tickDelay(), [this] { showResultActionComplete(); });
}

// Moves on once the current row is empty, and ends the count-up when there is no next row. The row
// is read after loading, so the bonus marks appear as the bonus row comes up.
bool GamePopupLayer::pickAction() {
    if (!countUp.isRowDrained())
        return false;
    isCountUpDone = !countUp.loadNextRow();
    if (countUp.row() == TallyRow::Bonus)
        resultPopup->showBonusMarks(countUp.bonus() > 0, totals.coinBonus() > 0);
    return isCountUpDone;
}

void GamePopupLayer::showRanks(const RunReport& run, int score) {
    if (run.friendList.size() < 2)
        return;
    // Comes before the test for ownEntry, so the call is made even when the player has no entry.
    // The function must be set for a list of two or more, since calling an empty std::function
    // throws.
    const ProudUser* overtaken = run.setProfileData(score);
    if (!run.ownEntry)
        return;
    // When nobody was overtaken the front of the list, the friend with the lowest score, stands in
    // as the one to beat.
    resultPopup->setFriendProfileData(overtaken ? *overtaken : *run.friendList.front(), *run.ownEntry);
    if (overtaken)
        resultPopup->RankUpSucAction();
    else
        resultPopup->RankUpFailAction();
}

} // namespace jolvak
