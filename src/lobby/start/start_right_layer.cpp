/*
 * Places the hero, the pet, the score box and the menu relative to one another, then fills in the
 * play hero and the friendship points. A touch is judged twice: its start notes the figure under
 * the finger, and its end opens that figure's shop if the finger is still on it and no button took
 * the touch. The pet is optional, so its pointer is checked wherever it is used. The pop-up calls
 * are handed to the main UI, except for the offer wall, which the host opens.
 */
#include "lobby/start/start_right_layer.h"

#include "host/kakao.h"
#include "lobby/main_ui_layer.h"
#include "lobby/start/hero_pet_sprite.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

namespace jolvak {
namespace {

Action breathe() {
    // Widens the figure by 1.5% while flattening it by 2.5%, then returns to normal, 1.8 seconds
    // for each breath.
    return act::repeatForever(act::sequence(
        {act::easeSineInOut(act::scaleTo(0.9f, 1.015f, 0.975f)), act::easeSineInOut(act::scaleTo(0.9f, 1))}));
}

} // namespace

bool StartRightLayer::init() {
    // The order matters: changeCharacter needs the hero picture from addStage, and
    // UpdateFriendShipPoint needs the number made by CreateMenuBtn.
    addStage();
    CreateMenuBtn(*addScoreBox());
    changeCharacter();
    UpdateFriendShipPoint();
    return true;
}

void StartRightLayer::addStage() {
    constexpr Size kPanel{580, 314};

    // The place depends on the picture's own width, so the picture is added at the origin and
    // moved afterwards.
    Sprite* stage = addPicture(this, "main_ui_cha_magiczone.png", {});
    const Vec2 place = winCentre() + Vec2(1.25f * stage->getWidth(), -0.25f * winSize().height);
    stage->setPosition(place);
    stage->setBlend(engine::Blend::Additive);
    addPanel(this, "main_ui_statback.png", kPanel, 20, place + kPanel.at(0, 0.35f), -1);
    addPicture(this, "main_ui_cha_drum.png", place + Vec2(-30, -15), -1);

    heroPicture = addPicture(this, heroFrame(item::FirstHero), place + Vec2(-30, -10));
    // Anchored at the bottom middle, the hero keeps its feet on the drum while its height changes
    // with each breath.
    heroPicture->setAnchorPoint({0.5f, 0});
    heroPicture->runAction(breathe());
    // An id of 0 means that there is no play pet, and petFigure then stays null.
    if (const int pet = DAO::getInstance()->getPlayPetID()) {
        petFigure = addChildAt(HeroPetSprite::create(pet), place + Vec2(-168, 160));
        // This multiplies with the scale of the figure inside, so the pet shows at 1.5 * 0.6 = 0.9
        // of its frame's size.
        petFigure->setScale(1.5f);
    }
}

Scale9Sprite* StartRightLayer::addScoreBox() {
    constexpr Size kBox{270, 77};

    Scale9Sprite* box = addPanel(this, "ui_btn_box_02.png", kBox, 15, winSize().at(0.75f, 0.78f));
    const auto addLine = [box](std::string_view caption, int value, float y) {
        addText(box, caption, 18, {16, y}, {.anchor = kAnchorLeft});
        addNumber(box, value, 18, {box->getWidth() - 16, y}, {.font = font::kScore, .anchor = kAnchorRight});
    };
    addLine("我的最高分数 ", inventory().count(item::MaxSingleScore), 52);
    // The player may be absent from the ranking, in which case the rank is shown as 0.
    const VeltraRankDTO* own = DAO::getInstance()->rankings.rankInfoDict.find(Brisk::_Get_LoginID());
    addLine(" 我的排名 ", own ? own->nRanking : 0, 26);
    // Even hidden, the box is still what CreateMenuBtn measures the buttons' places from.
    box->setVisible(false);
    return box;
}

void StartRightLayer::CreateMenuBtn(const Node& scoreBox) {
    auto* newsButton = addChildAt(BtnSprite::create("main_ui_btn_icon_03.png"),
                                  scoreBox.getPosition() + Vec2(0.67f * scoreBox.getWidth(), 0));
    // One button's size is the unit of spacing: the event button sits 1.4 widths to the right, the
    // offer button 1.2 heights below.
    const Size step = newsButton->getContentSize();
    auto* eventButton =
        addChildAt(BtnSprite::create("main_ui_btn_icon_07.png"), newsButton->getPosition() + step.at(1.4f, 0));
    auto* offerButton =
        addChildAt(BtnSprite::create("main_ui_btn_icon_09.png"), newsButton->getPosition() + step.at(0, -1.2f));
    buttons.add(newsButton, [this] { CallAnnouncementPopUp(); });
    buttons.add(eventButton, {}, {.whileHidden = true})->setVisible(false);
    offerButton->setVisible(false);

    Sprite* points = addPicture(this, "main_ui_icon_10.png", newsButton->getPosition() + step.at(0, -0.8f));
    friendPointNumber = addNumber(points, 0, 15, {64, points->getHeight() / 2},
                                  {.font = font::kScore, .anchor = kAnchorRight, .colour = {255, 200, 100}});
}

std::optional<Page> StartRightLayer::shopAt(const Touch& touch) const {
    // This half can lie a window's width to the side, so the touch is converted to the layer's own
    // coordinates first.
    const Vec2 point = convertToNodeSpace(touch.location);
    // The pet is tested before the hero and wins where they overlap. Its area is a fixed box
    // around its position: at (400, 300) it spans x from 350 to 450 and y from 265 to 405.
    if (petFigure && Rect(petFigure->getPosition() - Vec2(50, 35), Size(100, 140)).contains(point))
        return Page::PetShop;
    if (heroPicture->boundingBox().contains(point))
        return Page::HeroShop;
    return std::nullopt;
}

void StartRightLayer::ccTouchesBegan(const Touch& touch) {
    touchedShop = buttons.press(touch) ? std::nullopt : shopAt(touch);
}

void StartRightLayer::ccTouchesEnded(const Touch& touch) {
    // Taken and cleared in one step, so that a figure noted for this touch cannot count for a
    // later one.
    const std::optional<Page> shop = std::exchange(touchedShop, std::nullopt);
    // The buttons come first in the condition because they must see the end of every touch. A
    // finger that slid from the pet to the hero opens neither shop.
    if (!buttons.release(touch) && shop && shop == shopAt(touch)) {
        lobby().setIsTouch();
        lobby().changeLayer(*shop);
    }
}

void StartRightLayer::changeCharacter() {
    heroPicture->setDisplayFrame(heroFrame(DAO::getInstance()->getPlayHeroID()));
}

void StartRightLayer::changePet() {
    const int pet = DAO::getInstance()->getPlayPetID();
    if (pet == 0 || !petFigure)
        return;
    // setPetNum replaces the figure along with its actions, so flapping and bobbing both have to
    // be started again on the new one.
    petFigure->StopPetAnimate();
    petFigure->setPetNum(pet);
    petFigure->petAnimate();
    petFigure->petMove();
}

void StartRightLayer::UpdateFriendShipPoint() {
    friendPointNumber->setNumber(inventory().count(item::FriendshipPoints));
}

void StartRightLayer::CallAnnouncementPopUp() {
    mainUi().CallSocialPopUp();
}

void StartRightLayer::CallEventPopUp() {
    mainUi().CallEventPopUp();
}

void StartRightLayer::CallFriendShopPopUp() {
    mainUi().CallFriendShopPopUp();
}

void StartRightLayer::CallChargingPopUp() {
    gcKakao.AdPopcon_Offwall();
}

} // namespace jolvak
