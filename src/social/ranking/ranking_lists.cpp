/*
 * Fills flick lists with ranking bars, one for single players and one for couples. In the single
 * list, a row's number is also its index in `veltraRankInfoAll`, and taps, charms and the player
 * card all pass that number around. `selectedRow` links the steps that happen at different times:
 * a tap slides the row up and stores it, and the card reads it once the slide is over.
 */
#include "social/ranking/ranking_lists.h"

#include "net/legacy/legacy_facade.h"
#include "net/server_loading_layer.h"
#include "social/players.h"
#include "social/ranking/ranking_bars.h"
#include "social/ranking/ranking_row.h"
#include "social/ranking/ranking_user_pop_up.h"
#include "state/dao.h"
#include "ui/lobby.h"

namespace jolvak {
namespace {

constexpr int kRanksPerPage = 10;
constexpr int kEnoughRanks = 50;

} // namespace

bool singleRankingSprite::init(Rect clipRect) {
    setWindow(clipRect, barHeight(kSingleBarFrame));
    for (int row = 0; row < std::ssize(DAO::getInstance()->rankings.veltraRankInfoAll); ++row)
        addRow(createUser(row), row);
    // Needs the window set above, since the card is placed within it.
    createUserPopUp();
    return true;
}

RankingRow* singleRankingSprite::createUser(int row) {
    return RankingRow::create(DAO::getInstance()->rankings.veltraRankInfoAll[row], row, [this, row] { moveList(row); });
}

void singleRankingSprite::createUserPopUp() {
    userPopUp = addChild(RankingUserPopUp::create(getWindow(), [this] { hideUserPopUp(); }), 5);
}

RankingRow* singleRankingSprite::rowAt(int row) const {
    // The cast relies on `init` adding nothing but `RankingRow` objects to this list.
    return row >= 0 && row < std::ssize(getRows()) ? static_cast<RankingRow*>(getRows()[row]) : nullptr;
}

void singleRankingSprite::ccTouchesBegan(const Touch& touch) {
    if (userPopUp->isVisible())
        userPopUp->ccTouchesBegan(touch);
    else
        FlickList::ccTouchesBegan(touch);
}

void singleRankingSprite::ccTouchesEnded(const Touch& touch) {
    if (userPopUp->isVisible())
        userPopUp->ccTouchesEnded(touch);
    // The list gets the end of a touch even while the card is open: a finger may go down during
    // the slide and lift after the card has appeared.
    FlickList::ccTouchesEnded(touch);
}

void singleRankingSprite::onPushedPastEnd() {
    const int loaded = DAO::getInstance()->rankings.rankCount;
    if (loaded < 1 || loaded >= kEnoughRanks)
        return;
    // The count starts again at one page when a reply brings nothing new; the list must not shrink for that.
    const int wanted = std::max(loaded + kRanksPerPage, static_cast<int>(getRows().size()));
    serverLayer().rankRefreshFlag = true;
    serverLayer().sendAndWait(Request::GlobalRankingList, rankingMembers(wanted));
}

void singleRankingSprite::moveList(int row) {
    // Without this check a bad row would still start the timer, and the card would open for the
    // row selected earlier.
    if (!rowAt(row))
        return;
    moveListNonePopup(row);
    runAfter(kSlideTime, [this] { showUserPopUp(); });
}

void singleRankingSprite::moveListNonePopup(int row) {
    if (!rowAt(row))
        return;
    slideToTop(row);
    selectedRow = row;
}

void singleRankingSprite::showUserPopUp() {
    // Reads the selection when the timer fires, not when the tap was made.
    if (const RankingRow* row = rowAt(selectedRow))
        userPopUp->show(row->getEntry());
}

void singleRankingSprite::hideUserPopUp() {
    userPopUp->setVisible(false);
    snapBack();
}

void singleRankingSprite::sendCharm(int row) {
    if (!rowAt(row))
        return;
    // Set before the switch is turned, because `setIsSingleAmulet` repaints the selected row.
    selectedRow = row;
    if (!isOwnId(rowAt(row)->getEntry().strUserID)) {
        lobby().callAlarmPopUp(Notice::AskSendCharm, row);
    } else if (VeltraItemDTO* charmSwitch = inventory().find(item::IsSingleAmulet)) {
        // Turns 0 into 1 and any other count into 0. The inventory is changed first, so that both
        // the message and the repainted button carry the new value. If the inventory has no such
        // item, nothing is sent.
        charmSwitch->nItemCount = charmSwitch->nItemCount == 0 ? 1 : 0;
        LegacyFacade::Send_ItemsData(item_type::Setting, item::IsSingleAmulet, 0, charmSwitch->nItemCount,
                                     ItemOperation::Set);
        setIsSingleAmulet();
    }
}

void singleRankingSprite::sendAmuletComple(int row) {
    if (RankingRow* sent = rowAt(row))
        sent->setCharmState(CharmState::Sent);
}

void singleRankingSprite::setIsSingleAmulet() {
    const bool isOn = inventory().count(item::IsSingleAmulet) != 0;
    if (RankingRow* row = rowAt(selectedRow))
        row->setCharmState(isOn ? CharmState::OwnSwitchOn : CharmState::OwnSwitchOff);
}

void singleRankingSprite::sendTease(int row) {
    if (const RankingRow* teased = rowAt(row))
        legacyFacade().Send_MessageData(SocialRequest::Demand, teased->getEntry().strUserID, 0, 0, 0, 0, "{T=8}", 1);
}

void singleRankingSprite::sendGift() {
    lobby().callPopUpCashShop(CashGroup::Gold, true);
}

bool coupleRankingSprite::init(Rect clipRect, const List<CoupleRankingDTO>& pairs) {
    setWindow(clipRect, barHeight(kCoupleBarFrame));
    for (int slot = 0; slot < std::ssize(pairs); ++slot) {
        const auto row = engine::makeRef<TouchLayer>();
        // Slots count from 0 and places from 1, so the first pair gets place 1. The place comes
        // from the order of `pairs`, not from the record.
        row->addChild(createCoupleList(*pairs[slot], slot + 1));
        addRow(row, slot);
    }
    return true;
}

} // namespace jolvak
