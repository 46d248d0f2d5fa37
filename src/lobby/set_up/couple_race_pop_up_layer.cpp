/*
 * Shows the set-up page of a run and hands the start over to the lobby. `callCoupleRacePopUp`
 * stores the mode, the relation and the message, and `UpdateUserData` redraws the page by that
 * mode. A press on start leads through `checkGameStart` straight to `coupleRaceStart` or, for a
 * couple run, first to the partner picker, whose choice ends in the same place.
 */
#include "lobby/set_up/couple_race_pop_up_layer.h"

#include "engine/base/clock.h"
#include "lobby/frame/lobby_frame.h"
#include "lobby/items/item_shop_layer.h"
#include "lobby/items/random_box.h"
#include "lobby/main_ui_layer.h"
#include "lobby/rewards/charm_regeneration.h"
#include "lobby/set_up/play_bonus_box.h"
#include "lobby/set_up/strong_item_box.h"
#include "social/friends/friend_select_layer.h"
#include "state/dao.h"
#include "ui/layout.h"

namespace jolvak {
namespace {

constexpr int kItemShopTag = 7;

std::string_view startFrame(StartType mode) {
    switch (mode) {
    case StartType::Couple: return "shop_ui_map_btn_start_02.png";
    case StartType::CoupleFromPartner: return "main_UI_btn_start_04.png";
    default: return "shop_ui_map_btn_start_01.png";
    }
}

} // namespace

bool coupleRacePopUpLayer::init() {
    addLobbyBackground(this);
    coverWindow();
    topBar = addChild(TopBar::create(buttons));
    buttons.add(topBar->addBackButton("main_ui_btn_back_2.png"), [this] { destoryCoupleRacePopUp(); });

    itemShop = passTouchesTo(addChild(ItemShopLayer::create(), 0, kItemShopTag));
    addStartButton();
    bonusBox = addChild(PlayBonusBox::create(), 1);
    bonusBox->setPosition(winCentre() + bonusBox->getContentSize().at(-0.62f, -2.3f));
    strongItemBox = addChild(StrongItemBox::create(), 1);
    // Sets the boxes side by side with a gap of 6: widths of 300 and 100 put their positions 206
    // apart.
    strongItemBox->setPosition(bonusBox->getPosition() +
                               Vec2((bonusBox->getWidth() + strongItemBox->getWidth()) / 2 + 6, 0));
    giftBox = yieldTouchesTo(addChild(RandomBox::create(), 10));

    updateStrongItem();
    // Fills in the countdowns now, ahead of the first scheduled call.
    update(0);
    scheduleUpdate();
    return true;
}

void coupleRacePopUpLayer::addStartButton() {
    startButton = addChild(BtnSprite::create(startFrame(mode)));
    startButton->setPosition(winCentre() + startButton->getContentSize().at(0.85f, -2.9f));
    const auto start = [this] {
        // Raised before the delay, so a second press cannot start another run while the first is
        // waiting.
        setIsGameStart(true);
        runAfter(ButtonGroup::kActionDelay, [this] { checkGameStart(); });
    };
    buttons.add(startButton, start, {.delayed = false, .when = [this] { return !isGameStart; }});

    charmStock = startButton->addChildAt(Node::create(), startButton->getContentSize().at(0.77f, 0.53f));
    addText(charmStock, "x", 22, {});
    stockIcon = addPicture(charmStock, charmFrame(charmKind()), {-24, 0});
    stockIcon->setScale(0.9f);
    stockNumber = addNumber(charmStock, 0, 24, {9, 0}, {.font = font::kScore, .anchor = kAnchorLeft});
}

void coupleRacePopUpLayer::callCoupleRacePopUp(StartType startMode, FriendType startRelation,
                                               const VeltraMessageDTO* message) {
    // The mode has to be set before `UpdateUserData`, which picks the charm kind and the button's
    // picture by it.
    mode = startMode;
    relation = startRelation;
    // An empty message stands in for null, so `checkGameStart` has an object to pass on.
    heldMessage = message ? VeltraMessageDTO::create(message) : VeltraMessageDTO::create();
    slideRightPanelIn(itemShop);
    UpdateUserData();
}

void coupleRacePopUpLayer::destoryCoupleRacePopUp() {
    mainUi().destoryCoupleRacePopUp();
}

void coupleRacePopUpLayer::UpdateUserData() {
    topBar->refresh(charmKind());
    startButton->setDisplayFrame(startFrame(mode));
    // Answering a partner costs no charm, so there is no stock to show.
    charmStock->setVisible(mode != StartType::CoupleFromPartner);
    stockIcon->setDisplayFrame(charmFrame(charmKind()));
    stockNumber->setNumber(inventory().count(charmCode(charmKind())));
    itemShop->updateItemCount();
}

void coupleRacePopUpLayer::updateStrongItem() {
    strongItemBox->show(inventory().count(item::StrongItemSlot));
}

void coupleRacePopUpLayer::update(float dt) {
    for (const CharmKind kind : {CharmKind::Single, CharmKind::Couple}) {
        // A full kind is left alone. The time is worked out from the clock at each call, so no
        // second countdown is kept here that could drift from the lobby's own.
        if (inventory().count(charmCode(kind)) < kFullCharms)
            topBar->setCountdown(kind, secondsToNextCharm(kind, engine::clock::now()) - dt);
    }
}

void coupleRacePopUpLayer::ccTouchesBegan(const Touch& touch) {
    // While something covers the page the boxes explain nothing, but the touch still goes on to
    // `Modal`.
    if (!isCovered()) {
        bonusBox->explainAt(touch.location);
        strongItemBox->explainAt(touch.location);
    }
    Modal::ccTouchesBegan(touch);
}

void coupleRacePopUpLayer::setRandomBox(int prizeCode) {
    giftBox->setRandomBox(prizeCode);
}

void coupleRacePopUpLayer::openRandomBox() {
    giftBox->setVisible(true);
    giftBox->showOpen();
}

void coupleRacePopUpLayer::checkGameStart() {
    switch (mode) {
    case StartType::Single: coupleRaceStart(FriendType::None, heldMessage.get()); break;
    // No partner is known yet; the picker's callback supplies one and goes on to
    // `coupleRaceStart`.
    case StartType::Couple: callFriendSelectPopUp(); break;
    case StartType::CoupleFromPartner: coupleRaceStart(relation, heldMessage.get()); break;
    case StartType::Trial: break;
    }
}

void coupleRacePopUpLayer::coupleRaceStart(FriendType partnerRelation, VeltraMessageDTO* message) {
    relation = partnerRelation;
    // The hero is the one already stored in `DAO`, while the mode is the one the page was opened
    // with.
    lobby().checkGameStart(DAO::getInstance()->getPlayHeroID(), mode, relation, message);
}

void coupleRacePopUpLayer::coupleRaceStart(FriendType partnerRelation, const VeltraUserDTO* partner) {
    VeltraMessageDTO* message = VeltraMessageDTO::create();
    // `partner` is read without a test and must not be null. Its `strAuthSeq` fills two fields of
    // the message.
    message->strAuthSeq = partner->strAuthSeq;
    message->bodyF = partner->strAuthSeq;
    message->bodyFN = partner->strNickName;
    coupleRaceStart(partnerRelation, message);
}

void coupleRacePopUpLayer::callFriendSelectPopUp() {
    const auto start = [this](FriendType kind, const VeltraUserDTO* partner) { coupleRaceStart(kind, partner); };
    const auto cancel = [this] { destoryFriendSelectPopUp(); };
    partnerPicker = yieldTouchesTo(addChild(FriendSelectLayer::create(start, cancel), 2));
}

void coupleRacePopUpLayer::destoryFriendSelectPopUp() {
    // The member is cleared before the layer goes, so it does not point to a removed picker.
    removeChild(std::exchange(partnerPicker, nullptr));
    mainUi().setIsStart(false);
}

} // namespace jolvak
