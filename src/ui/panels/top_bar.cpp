/*
 * Builds the bar from the top of the window downwards: the inner window is placed from the bar,
 * and the buttons, icons and numbers from that inner window. After that, refresh() is what brings
 * the display in line with the inventory; nothing here watches for changes. The charm row shows
 * one kind at a time, and `shownKind` ties its icons, its timers and its plus button together.
 */
#include "ui/panels/top_bar.h"

#include "state/items/inventory.h"
#include "ui/layout.h"
#include "ui/lobby.h"
#include "ui/text/digit_numbers.h"

#include <fmt/core.h>

#include <algorithm>

namespace jolvak {

int charmCode(CharmKind kind) {
    return kind == CharmKind::Single ? item::SingleCharms : item::CoupleCharms;
}

std::string_view charmFrame(CharmKind kind) {
    return kind == CharmKind::Single ? "main_UI_top_charm_01.png" : "main_UI_top_charm_02.png";
}

std::string minutesAndSeconds(float seconds) {
    // The cast drops the fraction, so 299.9 reads "04:59". Minutes do not roll over into hours:
    // 6000 seconds read "100:00".
    const auto whole = static_cast<long>(std::max(seconds, 0.0f));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

bool TopBar::init(ButtonGroup& buttons) {
    Sprite* bar = addPicture(this, "main_UI_hud_top.png", {});
    bar->setPosition(winCentre().x, winSize().height - bar->getHeight() / 2);
    window = addPicture(this, "main_UI_hud_top_window.png", {winSize().width - 420, bar->getPositionY() + 4});
    addPlusButtons(buttons);
    addCharmRow();

    const Size size = window->getContentSize();
    const TextStyle balance{.font = font::kScore, .anchor = kAnchorRight};
    goldNumber = addNumber(window, 0, 0.35f * size.height, size.at(0.678f, 0.5f), balance);
    coinNumber = addNumber(window, 0, 0.35f * size.height, size.at(0.965f, 0.5f), balance);
    // This comes last because it writes to the icons, timers and numbers made above.
    refresh(CharmKind::Single);
    return true;
}

void TopBar::addPlusButtons(ButtonGroup& buttons) {
    const auto addPlus = [&](float offset) {
        return addChildAt(BtnSprite::create("main_UI_top_btn_plus.png"), window->getPosition() + Vec2(offset, 0));
    };
    const auto openShop = [](int currency) { lobby().callPopUpCashShop(static_cast<CashGroup>(currency), false); };
    // The kind is read at the press, not now, so the button follows the latest refresh().
    // `openShop` is captured by copy because the callback outlives this method.
    charmPlusButton = buttons.add(addPlus(-55), [=, this] { openShop(charmCode(shownKind)); });
    goldPlusButton = buttons.add(addPlus(165), [=] { openShop(item::Gold); });
    coinPlusButton = buttons.add(addPlus(385), [=] { openShop(item::Coins); });
}

BtnSprite* TopBar::addBackButton(std::string_view frameName) {
    BtnSprite* button = addChild(BtnSprite::create(frameName));
    button->setPosition(0.55f * button->getWidth(), getLineY() + 2);
    return button;
}

void TopBar::addCharmRow() {
    const Size size = window->getContentSize();
    Vec2 place = size.at(0.05f, 0.5f);
    // The reference to the pointer stores each new icon in the array. Each place is 1.05 widths on
    // from the last, which leaves a small gap.
    for (Sprite*& icon : charmIcons) {
        icon = addPicture(window, charmFrame(shownKind), place);
        place.x += 1.05f * icon->getWidth();
    }

    const Vec2 right = size.at(0.38f, 0.5f);
    // The overflow number and both timers share this place, and refresh() shows at most one of
    // them.
    charmOverflowNumber = window->addChildAt(FontMainTopCharmCountNumber::create(), right);
    singleTimerText = addText(window, "00:00", 0.5f * size.height, right, {.anchor = kAnchorRight});
    coupleTimerText =
        addText(window, "00:00", 0.5f * size.height, right, {.anchor = kAnchorRight, .colour = {255, 179, 207}});
}

void TopBar::refresh(CharmKind kind) {
    shownKind = kind;
    goldNumber->setNumber(inventory().count(item::Gold));
    coinNumber->setNumber(inventory().count(item::Coins));

    const int charms = inventory().count(charmCode(shownKind));
    for (int i = 0; i < kFullCharms; ++i) {
        charmIcons[i]->setDisplayFrame(charmFrame(kind));
        // Icons fill from the left: with 3 charms, those at 0 to 2 show.
        charmIcons[i]->setVisible(i < charms);
    }
    // Two charms more than a full row show every icon and a 2. At exactly a full row, both this
    // number and the timers are hidden.
    charmOverflowNumber->setVisible(charms > kFullCharms);
    if (charms > kFullCharms)
        charmOverflowNumber->ViewNumberSprite(0, charms - kFullCharms);
    singleTimerText->setVisible(kind == CharmKind::Single && charms < kFullCharms);
    coupleTimerText->setVisible(kind == CharmKind::Couple && charms < kFullCharms);
}

void TopBar::setCountdown(CharmKind kind, float seconds) {
    (kind == CharmKind::Single ? singleTimerText : coupleTimerText)->setString(minutesAndSeconds(seconds));
}

BtnSprite* TopBar::getPlusButton(int currency) const {
    switch (currency) {
    case item::Coins: return coinPlusButton;
    case item::Gold: return goldPlusButton;
    // Both charm codes end up here, as does any code other than coins or gold.
    default: return charmPlusButton;
    }
}

} // namespace jolvak
