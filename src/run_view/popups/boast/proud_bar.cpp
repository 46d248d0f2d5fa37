/*
 * Builds one row of the boast list and fills it from a ProudUser. Both ways in, setBarData and
 * resetBar, end in show, which keeps the entry and redraws picture, name and score from it. Only
 * resetBar stores a rank, so a row filled through setBarData alone still answers kNoRank.
 */
#include "run_view/popups/boast/proud_bar.h"

#include "run_view/hud/parts.h"
#include "state/util/text.h"
#include "ui/buttons/buttons.h"

namespace jolvak {

bool ProudBar::init() {
    barButton = BtnScale9Sprite::createWithSpriteFrameName("game_ui_pop_proud_bar.png", kSize, {35, 35}, {35, 35});
    addChildAt(barButton, {0, -2});

    picture = addPicture(barButton, "game_pop_profile_04.png", {});
    picture->setScale(0.7f);
    picture->setPosition(picture->getContentSize().centre() + Vec2{10, -10});
    const Vec2 namePlace = picture->getPosition() + Vec2{picture->getWidth() / 2 + 150, -2};
    nameLabel = addCaption(barButton, "가나다라마바사", 25, {300, 35}, HAlign::Left, namePlace);
    scoreLabel = addCaption(barButton, "90,000", 25, {500, 35}, HAlign::Right, namePlace + Vec2{100, 0});
    boastButton = addPicture(barButton, "game_ui_pop_proud_btn_01.png", scoreLabel->getPosition() + Vec2{400, 0});
    return true;
}

void ProudBar::setBarData(const BarData& data, int dataIndex) {
    Bar::setBarData(data, dataIndex);
    // Without a record for the index the row keeps what it showed before.
    if (const auto* record = recordAt<ProudUser>(data, dataIndex))
        show(record);
}

void ProudBar::resetBar(const ProudUser* shown) {
    rank = shown->rank;
    show(shown);
}

void ProudBar::show(const ProudUser* shown) {
    entry = shown;
    entry->showPictureOn(*picture);
    nameLabel->setString(entry->nickName);
    scoreLabel->setString(StringTools::getCommaString(entry->score));
}

void ProudBar::ccTouchesBegan(const Touch& touch) {
    // barButton's bounding box is in this row's coordinates, so the touch is converted to them
    // before the test.
    barButton->setIsClick(barButton->boundingBox().contains(convertToNodeSpace(touch.location)));
}

void ProudBar::ccTouchesEnded(const Touch& /*touch*/) {
    barButton->setIsClick(false);
}

} // namespace jolvak
