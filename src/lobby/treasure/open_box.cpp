/*
 * Shows two cards and lets the player open each with a bought key. The card whose button was
 * tapped becomes the chosen one, and every later step works on it: the key panel, the purchase
 * request and the opening. buyKey rolls the prize and stores it, and openTheBox later shows that
 * stored prize and empties the card. A new purchase must therefore not start between the two.
 */
#include "lobby/treasure/open_box.h"

#include "lobby/main_ui_layer.h"
#include "lobby/treasure/key_box.h"
#include "lobby/treasure/treasure_rules.h"
#include "lobby/treasure/treasure_show.h"
#include "net/server_loading_layer.h"
#include "social/events/play_count_event.h"
#include "state/dao.h"
#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

namespace jolvak {
namespace {

constexpr Size kPanel{746, 427};
constexpr Size kCard{310, 270};

Vec2 panelCentre() {
    return winSize().at(0.5f, 0.55f);
}

} // namespace

bool openBOX::init() {
    addBackdrop();
    addPanel(this, "ui_hud_box_01.png", kPanel, 36, panelCentre());
    addButton("确 认", {190, 80}, winSize().at(0.5f, 0.12f), [this] { destoryPopUp(); });

    addCard(runCard, "打 开 箱 子", -1);
    addCard(countCard, "3.6.9 箱 子", 1);
    // addCard has to run first, since this writes to the nodes that it creates.
    changeTheBoxType(runCard, DAO::getInstance()->getTheBoxType());
    changeTheBoxType(countCard, playCountBox(DAO::getInstance()->getThePlayCount()));

    // One key panel serves both cards and waits hidden until a box is chosen. It lies at depth 1,
    // below the opening show at 2.
    keyPanel = yieldTouchesTo(addChild(keyBox::create([this] { buyKey(); }), 1));
    keyPanel->setVisible(false);
    return true;
}

void openBOX::addCard(Card& card, std::string_view title, float side) {
    // The side is -1 for left and 1 for right. The cards' centres lie 185 from the middle, and
    // (270 - 427) / 2 + 100 = 21.5 above the panel's centre.
    const Vec2 place = panelCentre() + Vec2(185 * side, (kCard.height - kPanel.height) / 2 + 100);
    addPanel(this, "ui_hud_box_07.png", kCard, 36, place);
    card.radiance = addPicture(this, "ui_well_radiance.png", place + Vec2(0, 15));
    card.picture = addChildAt(Sprite::create(), place + Vec2(0, 15));
    card.emptyMark = addPicture(this, "empty_1.png", winCentre() + Vec2(184 * side, 40));
    addPicture(this, "ui_treasure_title.png", place + Vec2(0, 126));
    addText(this, title, 26, place + Vec2(0, 130));
    card.description = addText(this, "", 15, place - Vec2(0, 80));
    card.ownership = addText(this, "", 22, place - Vec2(0, 110), {.colour = kTreasureGold});

    // The callback keeps a reference to the card, so the card must live as long as the button.
    // Both cards are members of this layer.
    card.openButton = addButton("打 开", {100, 60}, winCentre() + Vec2(184 * side, -125), [this, &card] {
        chosen = &card;
        openTheKeyPopup();
    });
}

void openBOX::changeTheBoxType(Card& card, BoxType kind) {
    const bool isEmpty = kind == BoxType::None;
    card.kind = kind;
    card.radiance->setVisible(!isEmpty);
    // An empty card still shows a box, a faded silver one, beneath its empty mark.
    card.picture->setDisplayFrame(treasureFrame(isEmpty ? BoxType::Silver : kind));
    card.picture->setOpacity(isEmpty ? 50 : engine::kOpaque);
    card.emptyMark->setVisible(isEmpty);
    // The colour does not disable the button; openTheKeyPopup is what turns an empty card away.
    card.openButton->setColor(isEmpty ? kGreyedOut : engine::kWhite);
    card.description->setString(treasureBox(kind).description);
    card.ownership->setString(treasureBox(kind).ownership);
}

void openBOX::openTheKeyPopup() {
    if (chosen->kind == BoxType::None)
        return;
    keyPanel->setTheKeyData(chosen->kind);
    keyPanel->setVisible(true);
}

int openBOX::selectItem(int roll) const {
    return treasurePrize(chosen->kind, roll);
}

void openBOX::buyKey() {
    // Rolled once and stored, so the request and the opening name the same prize.
    prizeCode = selectItem(treasureRoll());
    serverLayer().sendAndWait(
        Request::PurchaseRandomBox,
        joinMembers({_putJsonInt("itemCode", treasureBox(chosen->kind).itemCode),
                     _putJsonInt("winItemType", prizeItemType(prizeCode)), _putJsonInt("winItemCode", prizeCode)}));
}

void openBOX::openTheBox() {
    // A card that is already spent is left alone, so a repeated call shows nothing twice.
    if (chosen->kind == BoxType::None)
        return;
    keyPanel->destoryPopUp();
    // The show needs the card's kind, so it is made before the card is emptied below.
    yieldTouchesTo(addChild(TreasureShow::create(chosen->kind, prizeCode), 2));
    // Only the run's box is stored. The other one is worked out from the play count and has no
    // entry to clear.
    if (chosen == &runCard)
        DAO::getInstance()->setTheBoxType(BoxType::None);
    changeTheBoxType(*chosen, BoxType::None);
}

void openBOX::destoryPopUp() {
    DAO::getInstance()->setTheBoxType(BoxType::None);
    // This comes last, because the main UI takes the pop-up down.
    mainUi().destoryOpenBox();
}

} // namespace jolvak
