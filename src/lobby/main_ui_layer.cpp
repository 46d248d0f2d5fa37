/*
 * Runs the lobby: it holds the current page, keeps pop-ups in named slots and decides which of
 * them gets each touch or key. changeLayer swaps pages, open and slots.close handle pop-ups, and
 * UpdateUserData redraws what is showing from the current state. page and popUp give null when the
 * wanted screen is not there, and the methods that pass news on to a screen test for that. uiType
 * tells the guide and the back key where the player is, so it has to be kept in step with what is
 * shown. checkPopUp is the point of return after a pop-up, where input is enabled and the next
 * reward is looked for.
 */
#include "lobby/main_ui_layer.h"

#include "engine/base/log.h"
#include "engine/pictures/sprite_frame.h"
#include "lobby/announcement_pop_up.h"
#include "lobby/cash/charging_pop_up_layer.h"
#include "lobby/cash/friend_shop_pop_up_layer.h"
#include "lobby/cash/newbie_package_pop_up.h"
#include "lobby/cash/pop_up_cash_shop.h"
#include "lobby/frame/lobby_frame.h"
#include "lobby/heroes/character_shop_layer.h"
#include "lobby/more/more_pop_up_layer.h"
#include "lobby/pets/new_pet_bottle_layer.h"
#include "lobby/pets/pet_book.h"
#include "lobby/pets/pet_shop_layer.h"
#include "lobby/rewards/charm_regeneration.h"
#include "lobby/rewards/offers.h"
#include "lobby/set_up/couple_race_pop_up_layer.h"
#include "lobby/start/start_main_layer.h"
#include "lobby/treasure/open_box.h"
#include "lobby/ui_guide_layer.h"
#include "net/legacy/legacy_facade.h"
#include "net/server_loading_layer.h"
#include "social/events/check_in_layer.h"
#include "social/events/event_comment_layer.h"
#include "social/events/event_pop_up_layer.h"
#include "social/events/play_count_event.h"
#include "social/events/play_reward_event.h"
#include "social/events/review_event_pop_up_layer.h"
#include "social/events/social_pop_up_layer.h"
#include "social/events/time_sale_event_pop_up_layer.h"
#include "social/friends/invite_pop_up_layer.h"
#include "social/messages/message_alert_layer.h"
#include "social/missions/mission_layer.h"
#include "social/ranking/weekly_ranking_pop_up_layer.h"
#include "state/dao.h"
#include "store/store_notices.h"
#include "ui/dialogs/alarm_dialog_box.h"
#include "ui/dialogs/confirm_dialog_box.h"
#include "ui/sound_play.h"

namespace jolvak {
namespace {

constexpr float kLockTime = 0.3f;
constexpr float kOfferTouchDelay = 0.5f;
constexpr float kPlayEventTime = 10;
constexpr int kCoinsForPetCheck = 1000;

constexpr std::string_view kSheets[] = {
    "Images/FontMainTopCharmCountNumber.plist",
    "Images/FontFriendCountNumber.plist",
    "Images/FontGoldNumber.plist",
    "Images/FontRankingNumber.plist",
    "Images/FontShopBuyNumber.plist",
    "Images/FontShopGiveNumber.plist",
    "Images/FontMessageRaceResultRanking.plist",
    "Images/SystemPopUp.plist",
    "Images/NewMainUi.plist",
    "Images/Menus.plist",
    "Images/MessageUi.plist",
    "Images/Pet.plist",
    "Images/Shops.plist",
    "Images/Events.plist",
};
/// These stay loaded when the lobby is left.
constexpr std::string_view kLastingSheets[] = {"Images/MainRankBar.plist", "Images/boxAnimate.plist"};

} // namespace

// The cast to a reference throws std::bad_cast if the current lobby is of another type.
MainUiLayer& mainUi() {
    return dynamic_cast<MainUiLayer&>(lobby());
}

bool MainUiLayer::init() {
    // Loaded before any child is created, because the children look their pictures up by frame
    // name.
    for (const std::string_view sheet : kSheets)
        engine::frameCache().addSpriteFramesWithFile(sheet);
    for (const std::string_view sheet : kLastingSheets)
        engine::frameCache().addSpriteFramesWithFile(sheet);

    frame = addChild(LobbyFrame::create());
    // Needs the frame's top bar, so the frame comes first. The callback uses charms itself and
    // must not fire before this assignment is done.
    charms = addChild(CharmRegeneration::create(frame->getTopBar(), [this] { UpdateUserData(); }));
    // The comment and the guide are opened here for good: hideComment and getGuide's callers use
    // them without a null test, so their slots must stay filled.
    open(Slot::EventComment, EventcommentLayer::create())->setComment();
    open(Slot::UiGuide, UiGuideLayer::create());
    UpdateUserData();
    return true;
}

void MainUiLayer::onEnter() {
    Layer::onEnter();
    changeLayer(Page::Start);
    SoundPlayClass::getInstance()->SoundStartBGM("sound/game_play_bgm.mp3", true);
    // Comes after the start page is up. It enables input and may lay a reward over that page.
    checkPopUp();
}

void MainUiLayer::onExit() {
    Layer::onExit();
    SoundPlayClass::getInstance()->SoundStopBGM();
    for (const std::string_view sheet : kSheets)
        engine::frameCache().removeSpriteFramesFromFile(sheet);
}

// Input.

void MainUiLayer::startTouch() {
    setTouchEnabled(true);
    setKeypadEnabled(true);
}

// Starts a lock, for all its name: touches and the back key are ignored for 0.3 seconds, until
// completeTouch is called.
void MainUiLayer::setIsTouch() {
    touchLocked = true;
    runAfter(kLockTime, [this] { completeTouch(); });
}

bool MainUiLayer::takesTouches() const {
    return !touchLocked && !serverLayer().isVisible();
}

// The guide is hidden before route tests for a lock, so a touch dismisses it even when nothing
// else may react.
void MainUiLayer::ccTouchesBegan(const Touch& touch) {
    if (getGuide()->isVisible())
        getGuide()->hideGuide();
    route(LobbyInput::Began, &Layer::ccTouchesBegan, touch);
}

void MainUiLayer::ccTouchesMoved(const Touch& touch) {
    route(LobbyInput::Moved, &Layer::ccTouchesMoved, touch);
}

void MainUiLayer::ccTouchesEnded(const Touch& touch) {
    route(LobbyInput::Ended, &Layer::ccTouchesEnded, touch);
    // Runs whoever received the touch, and also when route dropped it, so the frame does not keep
    // a press whose end went elsewhere.
    frame->cancelTouch();
}

Layer* MainUiLayer::baseReceiver() const {
    // The gift picker belongs to the start page's left half, but lies over the hero and the menu buttons too.
    if (const auto* start = page<StartMainLayer>(); start && start->getLeftLayer()->isGiftOpen())
        return start->getLeftLayer();
    return frame;
}

// With no receiver among the slots the touch goes to the page's side. A comment bubble is closed
// by the touch instead of receiving it, and a slot that has no layer swallows the input.
void MainUiLayer::route(LobbyInput input, void (Layer::*handler)(const Touch&), const Touch& touch) {
    if (!takesTouches())
        return;
    const auto top = slots.receiverOf(input);
    if (!top)
        std::invoke(handler, baseReceiver(), touch);
    else if (top->layer && top->slot == Slot::EventComment)
        hideComment();
    else if (top->layer)
        std::invoke(handler, top->layer, touch);
}

// Handles the first case that applies: waiting for the server, an open pop-up, the start screen,
// and otherwise a way back to it. The lock set first keeps a quick second press from closing two
// things.
void MainUiLayer::keyBackClicked() {
    constexpr std::string_view kSound = "sound/jump_01.wav";
    if (touchLocked)
        return;
    setIsTouch();

    if (serverLayer().isVisible()) {
        playEffect(kSound);
    } else if (const auto top = slots.receiverOf(LobbyInput::BackKey)) {
        if (top->layer)
            top->layer->keyBackClicked();
        // The pop-up may have closed itself in its key handler, so just the slot is read from here
        // on.
        if (top->slot == Slot::CheckIn)
            playEffect(kSound);
    } else if (uiType == UiType::Start) {
        callAlarmPopUp(Notice::AskQuit);
    } else {
        goMain();
    }
}

void MainUiLayer::keyMenuClicked() {
    engine::log::debug("the lobby has no use for the menu key");
}

// What is shown.

void MainUiLayer::UpdateUserData() {
    charms->checkAmulet();
    frame->refresh(isSingleRanking ? CharmKind::Single : CharmKind::Couple);
    refreshScreens();
}

void MainUiLayer::refreshScreens() {
    if (auto* start = page<StartMainLayer>())
        start->UpdateFriendShipPoint();
    if (auto* friendShop = popUp<FriendShopPopUpLayer>(Slot::FriendShop))
        friendShop->FriendPointUpdate();
    if (auto* setUp = popUp<coupleRacePopUpLayer>(Slot::RunSetUp))
        setUp->UpdateUserData();
    if (auto* pets = page<PetShopLayer>(); pets && !isPetBottleOpen())
        pets->UpdatePetData();
    // Setting the same hero again looks pointless but rereads the inventory, which can turn the
    // buy page into the upgrade page.
    if (auto* heroes = page<CharacterShopLayer>())
        heroes->changeHero(heroes->getHeroID());
}

// The choice is kept here rather than in the start page, because that page is built anew at each
// visit and is told the choice by showStartPage.
void MainUiLayer::changeRanking(bool single) {
    isSingleRanking = single;
    UpdateUserData();
}

// Picks the guide by uiType, so callers have to set that first, as showShopPage and checkPopUp do.
void MainUiLayer::setGuide() {
    if (DAO::getInstance()->getIsShowUiGuide())
        getGuide()->setGuide(uiType);
}

UiGuideLayer* MainUiLayer::getGuide() const {
    return popUp<UiGuideLayer>(Slot::UiGuide);
}

void MainUiLayer::hideComment() {
    popUp<EventcommentLayer>(Slot::EventComment)->hideComment();
}

void MainUiLayer::hideBubbles() {
    hideComment();
    if (getGuide()->isVisible())
        getGuide()->hideGuide();
}

// Pages.

void MainUiLayer::changeLayer(Page next) {
    // The run set-up is closed even if the page change is then refused.
    destoryCoupleRacePopUp();
    if (!pages.begin(next))
        return;

    switch (next) {
    case Page::Start: showStartPage(); break;
    case Page::HeroShop: showShopPage(CharacterShopLayer::create(), UiType::HeroShop); break;
    case Page::PetShop: showShopPage(PetShopLayer::create(), UiType::PetShop); break;
    case Page::More: callmorePopUp(); break;
    case Page::Messages: callMessagePopUp(); break;
    case Page::Missions: callMissionPopUp(); break;
    case Page::Invitations: callInvitePopUp(); break;
    case Page::None: break;
    }
    // The three real pages start a slide of their own. The others open as pop-ups without one, so
    // the change is completed here at once.
    if (next != Page::Start && next != Page::HeroShop && next != Page::PetShop)
        changeLayerComplete();
    UpdateUserData();
}

void MainUiLayer::showPage(Layer* layer) {
    pages.show(layer);
    // Asked after pages.show, so that the answer is about the new page and not the one it
    // replaces.
    frame->frame(layer, page<StartMainLayer>() != nullptr);
}

void MainUiLayer::showStartPage() {
    StartMainLayer* start = StartMainLayer::create();
    showPage(start);
    start->setRanking(isSingleRanking);
    pages.slideIn();
}

void MainUiLayer::showShopPage(Layer* shop, UiType type) {
    showPage(shop);
    uiType = type;
    setGuide();
    pages.slideIn();
}

void MainUiLayer::goMain() {
    changeLayer(Page::Start);
    // changeLayer leaves uiType alone for the start page, so it is reset here.
    uiType = UiType::Start;
}

void MainUiLayer::showHeroShop(int heroCode) {
    changeLayer(Page::HeroShop);
    // The page is looked up again because changeLayer can refuse the change.
    if (auto* heroes = page<CharacterShopLayer>())
        heroes->setHeroID(heroCode);
}

// Rebuilds the pet page in place. It does not go through changeLayer, so pages.begin is not asked.
void MainUiLayer::petShopUpdate() {
    if (!page<PetShopLayer>())
        return;
    showPage(PetShopLayer::create());
    pages.slideIn();
}

// Acts just when a dialog is about to open over a store notice. The notice is closed without
// destoryAlarmPopUp, so it is not marked as seen but put back to be shown later.
void MainUiLayer::setStoreNoticeAside(Slot opening) {
    const std::optional<Notice> kind = noticeKind();
    if (!PopUpSlots::isDialog(opening) || !kind || !storeNoticeOf(*kind))
        return;
    slots.close(Slot::Notice);
    store_notices::putBackShown();
}

// Ways of closing a pop-up.

void MainUiLayer::closeToBase(Slot slot) {
    slots.close(slot);
    uiType = UiType::Start;
}

// Unlike closeToBase, this goes on to checkPopUp, which may open the next reward.
void MainUiLayer::closeAndReturn(Slot slot) {
    slots.close(slot);
    checkPopUp();
}

void MainUiLayer::closeToPage(Slot slot, Page next) {
    closeToBase(slot);
    changeLayer(next);
}

// Dialogs.

void MainUiLayer::callAlarmPopUp(Notice kind, int value) {
    open(Slot::Notice, alarmDialogBox::create())->setPopup(kind, value);
}

void MainUiLayer::destoryAlarmPopUp(Notice kind) {
    // Closed before followUp, so that a further notice raised there would not be the one that gets
    // closed.
    slots.close(Slot::Notice);
    if (const std::optional<StoreNotice> told = storeNoticeOf(kind))
        store_notices::seen(*told);
    rewards.followUp(kind);
    UpdateUserData();
}

// An empty result means that no notice is open, which a plain zero could not tell from a notice
// whose value is zero.
std::optional<int> MainUiLayer::noticeValue() const {
    const auto* notice = popUp<alarmDialogBox>(Slot::Notice);
    return notice ? std::optional(notice->getValue()) : std::nullopt;
}

std::optional<Notice> MainUiLayer::noticeKind() const {
    const auto* notice = popUp<alarmDialogBox>(Slot::Notice);
    return notice ? std::optional(notice->getKind()) : std::nullopt;
}

bool MainUiLayer::isInUse() const {
    const auto* start = page<StartMainLayer>();
    return !takesTouches() || serverLayer().isReplyDue() || slots.isDialogOpen() || isStart ||
           (start && start->getLeftLayer()->isGiftOpen());
}

void MainUiLayer::callConfirmPopUp(Confirm code, int value) {
    open(Slot::Question, confirmDialogBox::create())->setPopup(code, value);
}

void MainUiLayer::destoryConfirmPopUp() {
    slots.close(Slot::Question);
    UpdateUserData();
}

// The pop-ups that take a page's place.

void MainUiLayer::callmorePopUp() {
    open(Slot::More, morePopUpLayer::create());
    setGuide();
}

void MainUiLayer::destoryMorePopUp() {
    // The previous page is read before closeToPage starts, so neither the closing nor the page
    // change can alter it.
    closeToPage(Slot::More, pages.getPrevious());
}

void MainUiLayer::callMessagePopUp() {
    open(Slot::Messages, MessageAlertLayer::create());
    setGuide();
}

void MainUiLayer::destoryMessagePopUp() {
    closeAndReturn(Slot::Messages);
    changeLayer(Page::Start);
}

void MainUiLayer::callMissionPopUp() {
    open(Slot::Missions, MissionLayer::create());
    setGuide();
}

void MainUiLayer::callInvitePopUp() {
    open(Slot::Invitations, invitePopUpLayer::create());
    setGuide();
}

// Shops.

void MainUiLayer::callPopUpCashShop(CashGroup group, bool /*isGift*/) {
    open(Slot::CashShop, PopUpCashShop::create())->changeItemGroup(group);
}

void MainUiLayer::CallChargingPopUp() {
    open(Slot::Charging, ChargingPopUpLayer::create());
}

void MainUiLayer::CallFriendShopPopUp() {
    open(Slot::FriendShop, FriendShopPopUpLayer::create());
}

void MainUiLayer::DestoryFriendShopPopUp() {
    // Sets uiType back to the start screen, which the guide on the next line depends on.
    closeToBase(Slot::FriendShop);
    setGuide();
}

void MainUiLayer::callPetBook() {
    open(Slot::PetBook, PetBook::create());
}

void MainUiLayer::callPetBottle(bool isFree) {
    NewPetBottleLayer* draw = NewPetBottleLayer::create();
    draw->setPopup(isFree);
    open(Slot::PetDraw, draw);
}

void MainUiLayer::destoryPetBottle() {
    slots.close(Slot::PetDraw);
    // The check runs from exactly 1000 coins upwards; with 999 it is skipped.
    if (inventory().count(item::Coins) >= kCoinsForPetCheck)
        rewards.checkFriendExpReward(RewardCheckType::PetCount);
}

// News and events.

void MainUiLayer::CallSocialPopUp() {
    open(Slot::NewsHub, SocialPopUpLayer::create())->setPopup();
}

void MainUiLayer::CallAnnouncementPopUp(std::string title) {
    open(Slot::Announcement, AnnouncementPopUp::create())->setTitle(title);
}

void MainUiLayer::CallEventPopUp() {
    open(Slot::Event, EventPopUpLayer::create())->setPopup();
}

void MainUiLayer::callCheckInLayer() {
    open(Slot::CheckIn, CheckInLayer::create())->setPopup(inventory().attribute(item::DailyCheckInComplete));
}

void MainUiLayer::CallWeeklyRankingPopUp() {
    open(Slot::WeeklyRanking, WeeklyRankingPopUpLayer::create());
}

void MainUiLayer::callPlayEvent() {
    open(Slot::PlayReward, PlayRewardEvent::create())->setPopup(playPrize);
}

void MainUiLayer::showPlayCountEvent() {
    hideBubbles();
    // create may return null, in which case no slot is opened, though the bubbles are already
    // gone.
    if (playCountEvent* event = playCountEvent::create())
        open(Slot::PlayCountEvent, event);
}

void MainUiLayer::showOpenBox() {
    hideBubbles();
    open(Slot::TreasureBox, openBOX::create());
}

// The return chain.

void MainUiLayer::checkPopUp() {
    // Undoes what a pop-up or an offer left behind: input is enabled, and uiType is set before the
    // guide that reads it.
    startTouch();
    uiType = UiType::Start;
    UpdateUserData();
    hideComment();
    setGuide();

    // Opens one reward at a time, the play count before the box. When a pop-up is closed through
    // closeAndReturn, this runs again and can find the other.
    const RunHistory& history = DAO::getInstance()->history;
    if (history.isPlayCountReward)
        showPlayCountEvent();
    else if (history.box() != BoxType::None)
        showOpenBox();
}

// Closes the slot and tells the caller whether to open its offer there. For a due offer, touches
// are enabled half a second later, which guards against a stray tap; otherwise the return chain
// goes on at once.
bool MainUiLayer::makeWayForOffer(Slot slot, bool isDue) {
    slots.close(slot);
    if (isDue)
        runAfter(kOfferTouchDelay, [this] { startTouch(); });
    else
        checkPopUp();
    return isDue;
}

void MainUiLayer::CallNewbiePopUp() {
    if (makeWayForOffer(Slot::NewbiePackage, offer::isNewbiePackageDue()))
        open(Slot::NewbiePackage, NewbiePackagePopUp::create());
}

void MainUiLayer::CallTimeSalePopUp() {
    if (!makeWayForOffer(Slot::TimeSale, offer::isTimeSaleDue()))
        return;
    open(Slot::TimeSale, TimeSaleEventPopUpLayer::create())
        ->setPopup(item::StartFever, item::Shield, 0.1f, 0.1f, 0.1f, 100);
}

void MainUiLayer::CallReviewEventPopUp() {
    if (makeWayForOffer(Slot::ReviewOffer, offer::isReviewDue()))
        open(Slot::ReviewOffer, ReviewEventPopUpLayer::create());
}

void MainUiLayer::checkPlayEvent() {
    // A drawn prize is stored for callPlayEvent to show. Without one there is nothing to wait for,
    // so the chain continues immediately.
    if (const std::optional<int> prize = offer::drawPlayPrize())
        playPrize = *prize;
    else
        checkPopUp();
}

void MainUiLayer::schedulePlayEvent(float dt) {
    // Adds up the time passed in and acts once more than 10 seconds have gone by. It then
    // unschedules itself and clears the sum, so that the next wait starts from zero.
    playEventElapsed += dt;
    if (playEventElapsed <= kPlayEventTime)
        return;
    unschedule(&MainUiLayer::schedulePlayEvent);
    playEventElapsed = 0;
    checkPopUp();
}

// The start of a run.

void MainUiLayer::runReadyBtn() {
    if (isSingleRanking)
        callCoupleRacePopUp(StartType::Single, FriendType::None, VeltraMessageDTO::create());
    else
        callCoupleRacePopUp(StartType::Couple, FriendType::Messenger, VeltraMessageDTO::create());
}

void MainUiLayer::callCoupleRacePopUp(StartType mode, FriendType relation, VeltraMessageDTO* message) {
    open(Slot::RunSetUp, coupleRacePopUpLayer::create())->callCoupleRacePopUp(mode, relation, message);
}

void MainUiLayer::destoryCoupleRacePopUp() {
    // The slot is closed first, so setIsStart finds no set-up pop-up to tell and merely clears the
    // flag.
    slots.close(Slot::RunSetUp);
    setIsStart(false);
}

void MainUiLayer::checkGameStart(int heroCode, StartType type, FriendType relation, VeltraMessageDTO* message) {
    // Raised before the check, so isInUse already reports true while it runs. A shortage lowers
    // the flag again and explains itself in a notice; on success it stays up until
    // releaseGameStart or the closing of the set-up.
    setIsStart(true);
    if (const auto shortage = runStarter.checkGameStart(heroCode, type, relation, message)) {
        setIsStart(false);
        callAlarmPopUp(shortage->notice, shortage->value);
    }
}

void MainUiLayer::setIsStart(bool started) {
    isStart = started;
    // Just the end of a start is passed on to the pop-up; a start that begins changes the flag
    // here alone.
    if (auto* setUp = popUp<coupleRacePopUpLayer>(Slot::RunSetUp); setUp && !started)
        setUp->setIsGameStart(false);
}

// Lifts the touch lock, the frame's pending press and the start flag together, since any one left
// behind would still hold the lobby back.
void MainUiLayer::releaseGameStart() {
    completeTouch();
    frame->cancelTouch();
    setIsStart(false);
}

// Passed on to the screen that they concern.

void MainUiLayer::onRankingRefreshed(int topRow) {
    if (auto* start = page<StartMainLayer>()) {
        start->setRanking(true);
        moveLayer();
        // Comes last, because the row belongs to the ranking that was set above.
        start->getLeftLayer()->scrollTo(topRow);
    }
}

void MainUiLayer::sendAmuletComple(int row) {
    if (auto* start = page<StartMainLayer>())
        start->getLeftLayer()->sendAmuletComple(row);
}

// Empty both when the start page is not showing and when it has no row selected.
std::optional<int> MainUiLayer::selectedRankingRow() const {
    const auto* start = page<StartMainLayer>();
    return start ? start->getLeftLayer()->selectedRow() : std::nullopt;
}

// If the player has left the shop before the reply arrives, nothing is redrawn; the next visit
// builds the page from the inventory anyway.
void MainUiLayer::onHeroBought(int heroCode) {
    if (auto* heroes = page<CharacterShopLayer>())
        heroes->onHeroBought(heroCode);
}

void MainUiLayer::onHeroUpgraded() {
    if (auto* heroes = page<CharacterShopLayer>())
        heroes->onHeroUpgraded();
}

std::optional<int> MainUiLayer::shownHero() const {
    if (const auto* heroes = page<CharacterShopLayer>())
        return heroes->getHeroID();
    return std::nullopt;
}

void MainUiLayer::onPetDrawn() {
    if (auto* draw = popUp<NewPetBottleLayer>(Slot::PetDraw))
        draw->checkPetCount();
}

void MainUiLayer::onPetDrawFailed() {
    if (auto* draw = popUp<NewPetBottleLayer>(Slot::PetDraw))
        draw->destoryPopUp();
}

void MainUiLayer::onPetUpgraded() {
    if (auto* pets = page<PetShopLayer>())
        pets->UpdatePetData();
}

// Passes the prize to the run set-up, if that is still open. It has to arrive before the box's
// animation ends, when the prize is named.
void MainUiLayer::setRandomBox(int prizeCode) {
    if (auto* setUp = popUp<coupleRacePopUpLayer>(Slot::RunSetUp))
        setUp->setRandomBox(prizeCode);
}

void MainUiLayer::openRandomBox() {
    if (auto* setUp = popUp<coupleRacePopUpLayer>(Slot::RunSetUp))
        setUp->openRandomBox();
}

void MainUiLayer::updateStrongItem() {
    if (auto* setUp = popUp<coupleRacePopUpLayer>(Slot::RunSetUp))
        setUp->updateStrongItem();
}

void MainUiLayer::onTreasureBoxBought() {
    if (auto* treasure = popUp<openBOX>(Slot::TreasureBox))
        treasure->openTheBox();
}

void MainUiLayer::changeMissionMenu(MissionTab tab) {
    if (auto* missions = popUp<MissionLayer>(Slot::Missions))
        missions->changeMenu(tab);
}

void MainUiLayer::setAchieveComplete() {
    if (auto* missions = popUp<MissionLayer>(Slot::Missions))
        missions->setAchieveComplete();
}

void MainUiLayer::createMission(int code) {
    if (auto* missions = popUp<MissionLayer>(Slot::Missions))
        missions->createMission(code);
}

void MainUiLayer::callMessageList() {
    if (auto* box = popUp<MessageAlertLayer>(Slot::Messages))
        box->callMessageList();
}

void MainUiLayer::setIsSingleAmulet() {
    if (auto* start = page<StartMainLayer>())
        start->getLeftLayer()->setIsSingleAmulet();
}

// Tests for the message box but not for its list, so the list must exist whenever the box is open.
void MainUiLayer::responseMessage() {
    if (auto* box = popUp<MessageAlertLayer>(Slot::Messages))
        box->getList()->responseMessage();
}

void MainUiLayer::sendInviteComplete() {
    if (auto* invitations = popUp<invitePopUpLayer>(Slot::Invitations))
        invitations->sendInviteComplete();
}

void MainUiLayer::callInViteList() {
    LegacyFacade::Send_RankInfo(3, 1, 1, 99);
}

} // namespace jolvak
