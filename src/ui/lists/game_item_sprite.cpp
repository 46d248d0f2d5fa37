/*
 * Builds an icon from a sprite frame and lays its labels and badges over it at fractions of the
 * picture's size. The frame is set before the parts are made, because init() measures the content
 * size to place them. init() makes each part once and hides it; after that the setters change only
 * texts, frames and visibility, so they need a finished init().
 */
#include "ui/lists/game_item_sprite.h"

#include "state/util/text.h"
#include "ui/layout.h"

#include <fmt/core.h>

#include <algorithm>

namespace jolvak {

GameItemSprite* GameItemSprite::createWithSpriteFrameName(std::string_view frameName, int rewardCount, float bonusRate,
                                                          bool showReward, int ownedCount, bool showCount,
                                                          SaleType saleType, float saleRate) {
    GameItemSprite* icon = create(frameName);
    if (!icon)
        return nullptr;
    icon->setItemRewardCount(rewardCount, bonusRate, showReward);
    icon->setItemCount(ownedCount, showCount);
    // setEventRate() hides the badge again for None. For a value outside the enum it leaves the
    // visibility alone, so the badge then stays on show.
    icon->saleBadge->setVisible(true);
    icon->setEventRate(saleType, saleRate);
    return icon;
}

bool GameItemSprite::init(std::string_view frameName) {
    // The frame has to come first: init() derives the font size and the places from it. A name
    // that yields no frame ends here with false, before any part is made.
    setDisplayFrame(frameName);
    return getDisplayFrame() && init();
}

bool GameItemSprite::init() {
    const Size size = getContentSize();
    // A picture 100 high gives a font size of 15. Without a picture the height can be 0, and the
    // lower bound keeps the size at 1.
    const float fontSize = std::max(0.15f * size.height, 1.0f);
    rewardLabel = addText(this, "", fontSize, size.at(0.5f, 0.2f), {.font = font::kShopNumber});
    bonusLabel = addText(this, "", fontSize, size.at(0.5f, 0.4f), {.anchor = kAnchorLeft, .colour = {117, 240, 100}});

    countBadge = addPicture(this, "shop_ui_item_count.png", size.at(0.85f, 0.85f));
    // The label is a child of the badge, so hiding the badge in setItemCount() hides the number
    // with it.
    countLabel = addLabel(countBadge, "", 0.7f * countBadge->getHeight(), countBadge->getContentSize().centre(),
                          {.font = font::kShopNumber});
    saleBadge = addPicture(this, "shop_ui_sale_01.png", size.at(0.15f, 0.85f));
    saleLabel = addLabel(saleBadge, "", 0.14f * saleBadge->getHeight(), saleBadge->getContentSize().at(0.5f, 0.65f));

    setItemRewardCount(0, 0, false);
    setItemCount(0, false);
    setEventRate(SaleType::None, 0);
    return true;
}

void GameItemSprite::setItemRewardCount(int count, float rate, bool show) {
    rewardLabel->setString("+" + StringTools::getCommaString(count));
    rewardLabel->setVisible(show);
    bonusLabel->setString(fmt::format("+{}%", toPercent(rate)));
    bonusLabel->setVisible(rate != 0);
}

void GameItemSprite::setItemCount(int count, bool show) {
    countLabel->setString(std::to_string(count));
    countBadge->setVisible(show);
}

void GameItemSprite::setEventRate(SaleType saleType, float rate) {
    // The text is written for None too, where the badge that carries it is hidden.
    saleLabel->setString(fmt::format("{}%", toPercent(rate)));
    switch (saleType) {
    case SaleType::None: saleBadge->setVisible(false); break;
    case SaleType::Sale:
    case SaleType::Event:
        saleBadge->setDisplayFrame(saleType == SaleType::Sale ? "shop_ui_sale_01.png" : "shop_ui_sale_02.png");
        saleBadge->setVisible(true);
        break;
    }
}

void GameItemSprite::setScaleSize(float factor) {
    setScale(factor);
    setContentSize({getWidth() * factor, getHeight() * factor});
}

} // namespace jolvak
