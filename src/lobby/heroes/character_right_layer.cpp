/*
 * Builds one framed panel with two sets of controls, one for buying a hero and one for upgrading
 * it, and shows one set at a time. changeHero stores the hero's code and picks the page by the
 * inventory count, which doubles as the hero's level, so zero means not owned. Both pages use
 * showPage for the parts they share and then fill in their own numbers. The buttons test the price
 * when pressed and hand over to a question or a server request. Nothing here redraws the panel
 * afterwards; a later changeHero does that.
 */
#include "lobby/heroes/character_right_layer.h"

#include "engine/nodes/progress_bar.h"
#include "engine/platform/settings.h"
#include "lobby/frame/info_frame.h"
#include "lobby/heroes/hero_rules.h"
#include "net/server_loading_layer.h"
#include "state/items/catalogues.h"
#include "state/items/inventory.h"
#include "state/setting_keys.h"
#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"
#include "ui/lobby.h"
#include "ui/price_check.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

constexpr std::string_view kBlue = "ui_btn_box_01.png";
constexpr std::string_view kJade = "ui_btn_box_03.png";
constexpr TextStyle kPrice{.font = font::kShopNumber, .anchor = kAnchorRight};

} // namespace

bool CharacterRightLayer::init(int hero) {
    frame = addInfoFrame(this, "角色情报", 454, winCentre() + Vec2(18, 20));
    sideBox = addSideBox(frame, {});
    sidePicture = frame->addChildAt(Sprite::create(), sideBox->getPosition());
    sidePicture->setAnchorPoint(sideBox->getAnchorPoint());

    nameLabel = addText(frame, "", 30, {40, 282}, {.anchor = kAnchorLeft});
    // The ability and distance labels get no place here because showPage puts them at a different
    // height on each page.
    abilityLabel = addText(frame, "", 24, {});
    abilityLabel->setAlignment(HAlign::Centre, VAlign::Centre);
    distanceLabel = addText(frame, "", 28, {}, {.anchor = kAnchorRight, .colour = {165, 220, 33}});
    addBuyControls();
    addUpgradeControls();
    // Has to come last, since it writes to the labels and nodes created above.
    changeHero(hero);
    return true;
}

void CharacterRightLayer::addBuyControls() {
    buyControls = frame->addChild(Node::create());
    // The action reads heroID when the button is pressed, so the button need not be rebuilt when
    // the hero changes.
    trialButton = addButton(buyControls, "体 验", kBlue, {188, 64}, {122, 51},
                            [this] { lobby().callAlarmPopUp(Notice::AskTrialRun, heroID); });

    // Groups the price with its button so that buyPage can hide both in one call, while the trial
    // button follows its own condition.
    offer = buyControls->addChild(Node::create());
    currencyIcon = offer->addChildAt(Sprite::create(), {300, 282});
    priceNumber = addNumber(offer, 0, 20, {422, 282}, kPrice);
    addButton(offer, "购买", kJade, {188, 64}, {332, 51}, [this] { buyHero(); });
}

void CharacterRightLayer::addUpgradeControls() {
    upgradeControls = frame->addChild(Node::create());
    Sprite* filling = Sprite::createWithSpriteFrameName("character_ui_side_gage_box_01.png");
    levelBar = upgradeControls->addChildAt(ProgressBar::create(filling), {37, 98});
    levelBar->setAnchorPoint(kAnchorLeft);
    levelLabel = addText(upgradeControls, "", 26, {330, 98}, {.anchor = kAnchorLeft});
    maxMark = addPicture(upgradeControls, "character_ui_side_lvmax.png", {227, 52});

    nextLevel = upgradeControls->addChild(Node::create());
    addPicture(nextLevel, "character_ui_gold_02.png", {60, 51});
    costNumber = addNumber(nextLevel, 0, 26, {180, 51}, kPrice);
    addButton(nextLevel, "升 级", kJade, {175, 50}, {335, 53}, [this] { upgradeAbility(heroID); });
}

CaptionedButton* CharacterRightLayer::addButton(Node* parent, std::string_view caption, std::string_view look,
                                                Size size, Vec2 place, std::function<void()> action) {
    auto* button = CaptionedButton::create(caption, size, ButtonLook{.frame = look, .captionHeight = 0.54f});
    return buttons.add(parent->addChildAt(button, place), std::move(action), {.delayed = false});
}

void CharacterRightLayer::changeHero(int hero) {
    heroID = hero;
    nameLabel->setString(catalogues().itemName(hero));
    if (inventory().count(hero) > 0)
        upGradePage();
    else
        buyPage();
}

void CharacterRightLayer::showPage(bool owned) {
    buyControls->setVisible(!owned);
    upgradeControls->setVisible(owned);
    sidePicture->setDisplayFrame(owned ? "sidebox_character_01.png" : "sidebox_character_02.png");
    // The box copies the picture's size, so the new frame must be set before this.
    sideBox->setPreferredSize(sidePicture->getContentSize());
    abilityLabel->setPosition(222, owned ? 196 : 200);
    distanceLabel->setPosition(400, owned ? 140 : 131);

    if (const VeltraHeroObjDTO* hero = catalogues().heroObjDict.find(heroID)) {
        abilityLabel->setString(heroAbilityText(*hero));
        distanceLabel->setString(fmt::format("{}m", heroDistance(*hero, inventory().count(heroID))));
    }
}

void CharacterRightLayer::buyPage() {
    showPage(false);
    // The currency depends on the hero's state: coins once it is unlocked, gold before that.
    const HeroPrice price = heroPrice(heroID);
    currencyIcon->setDisplayFrame(price.currency == item::Gold ? "character_ui_gold_01.png"
                                                               : "character_ui_gold_02.png");
    priceNumber->setNumber(price.amount);
    offer->setVisible(isHeroForSale(heroID));
    // The trial goes away once the setting kept for this hero is true.
    trialButton->setVisible(!engine::settings().getBool(setting::testHero(heroID)));
}

void CharacterRightLayer::upGradePage() {
    showPage(true);
    const int level = inventory().count(heroID);
    // The count is the level. With a top level of 30, say, level 1 fills 3.33 percent; the cast
    // keeps that fraction.
    levelBar->setPercentage(100 * static_cast<float>(level) / kMaxHeroLevel);
    levelLabel->setString(fmt::format("Lv. {}", level));
    // At the top level the mark takes the place of the cost and the button, and no cost is worked
    // out because no next level exists.
    maxMark->setVisible(level >= kMaxHeroLevel);
    nextLevel->setVisible(level < kMaxHeroLevel);
    if (const VeltraHeroObjDTO* hero = catalogues().heroObjDict.find(heroID); hero && level < kMaxHeroLevel)
        costNumber->setNumber(heroUpgradeCost(*hero, level));
}

// Looks the price up afresh and, if it can be met, asks for confirmation. The purchase itself does
// not happen here.
void CharacterRightLayer::buyHero() {
    if (const HeroPrice price = heroPrice(heroID); checkPrice(price.currency, price.amount))
        lobby().callConfirmPopUp(Confirm::BuyHero, heroID);
}

// Sends the request without a confirming question, unlike buyHero. The new level shows once the
// shop's onHeroUpgraded calls changeHero.
void CharacterRightLayer::upgradeAbility(int hero) {
    const VeltraHeroObjDTO* definition = catalogues().heroObjDict.find(hero);
    const int level = inventory().count(hero);
    // Tested from left to right: the definition must exist before it is dereferenced, and a hero
    // at the top level never reaches the price check.
    if (definition && level < kMaxHeroLevel && checkPrice(item::Coins, heroUpgradeCost(*definition, level)))
        serverLayer().sendAndWait(Request::UpgradeCharacter, _putJsonInt("chaCode", hero));
}

} // namespace jolvak
