/*
 * Shows a player's picture, name and best score in a box that is built once and refilled by each
 * `show`. The card does not hide itself: the cross and touches ending outside the box both call
 * `onClose`, and the owner does the hiding. That callback must therefore be callable.
 */
#include "social/ranking/ranking_user_pop_up.h"

#include "social/players.h"
#include "state/dao.h"
#include "state/util/text.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

namespace jolvak {

bool RankingUserPopUp::init(Rect area, std::function<void()> close) {
    onClose = std::move(close);
    box = addChild(Sprite::createWithSpriteFrameName("main_ui_request_box_01.png"));
    const Size size = box->getContentSize();
    const Vec2 place(area.centre().x, area.minY() + size.height / 2);
    box->setPosition(place);

    addPicture(box, "main_ui_request_box_02.png", size.at(0.16f, 0.55f));
    picture = addPicture(box, profileFrame(1), size.at(0.16f, 0.55f));
    nickname = addLabel(box, "졸박콩콩", 0.1f * size.height, size.at(0.3f, 0.7f), {.anchor = kAnchorLeft});
    score = addLabel(box, "0", 0.1f * size.height, size.at(0.95f, 0.543f), {.anchor = kAnchorRight});

    // The cross is part of the box's picture.
    BtnSprite* closeArea = addChild(BtnSprite::create("main_ui_request_btn_01.png"), -1);
    // Lines the area up with the box's right edge, one button height below the top. For a box of
    // 400 by 200 and a button of 40 by 40, its centre is 180 right of and 60 above the box's
    // centre.
    closeArea->setPosition(place + size.centre() - closeArea->getContentSize().at(0.5f, 1));
    // Invisible but still registered below, so it catches touches on the drawn cross.
    closeArea->setOpacity(0);
    buttons.add(closeArea, onClose, {.delayed = false});

    addChildAt(BtnSprite::create("main_ui_request_btn_02.png"), place + size.at(-0.05f, -0.3f))->setVisible(false);
    addChildAt(BtnSprite::create("main_ui_request_btn_03.png"), place + size.at(0.3f, -0.3f))->setVisible(false);

    setVisible(false);
    return true;
}

void RankingUserPopUp::show(const VeltraRankDTO& entry) {
    const Rankings& rankings = DAO::getInstance()->rankings;
    nickname->setString(entry.strUserName);
    // Has to follow the new text, whose width decides how far it shrinks.
    shrinkToWidth(nickname, 0.55f * box->getWidth());
    score->setString(StringTools::getCommaString(rankings.countOf(entry.strUserID, item::MaxSingleScore)));
    picture->setDisplayFrame(profileFrame(rankings.countOf(entry.strUserID, item::ProfileImage)));
    setVisible(true);
}

void RankingUserPopUp::ccTouchesEnded(const Touch& touch) {
    if (box->worldBoundingBox().contains(touch.location)) {
        TouchLayer::ccTouchesEnded(touch);
        return;
    }
    // Drops the touch before the owner is told to close, so that no button of the card acts on it.
    cancelTouch();
    onClose();
}

} // namespace jolvak
