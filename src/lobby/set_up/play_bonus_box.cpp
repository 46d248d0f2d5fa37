/*
 * Shows a row of bonus icons with a countdown, and ends the bonus when its time is up. `init`
 * makes an icon and a hidden bubble for each level reached, `onEnter` works out the time left, and
 * `setTimer` then repeats every second until it clears both the level and the icons.
 */
#include "lobby/set_up/play_bonus_box.h"

#include "engine/base/clock.h"
#include "state/util/text.h"
#include "store/item_changes.h"
#include "ui/layout.h"
#include "ui/panels/top_bar.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

constexpr int kBonusSeconds = 900;

constexpr std::string_view kBonusTexts[] = {
    "距离增加 5%", "高度增长 5%", "超级变身状态持续时间增加1秒。", "躲避状态持续时间增加1秒", "完美计数铜钱+1",
};

} // namespace

bool PlayBonusBox::init() {
    initWithSpriteFrameName("shop_ui_bonus_box.png");
    timeText = addText(this, "00:00", 15, {300, 88});
    // A level above 5 is cut to the number of texts, as `addBonus` reads the text at `level - 1`.
    const int levels = std::min<int>(inventory().count(item::BonusLevel), std::size(kBonusTexts));
    for (int level = 1; level <= levels; ++level)
        addBonus(level);
    return true;
}

void PlayBonusBox::addBonus(int level) {
    Sprite* icon = addPicture(this, fmt::format("shop_ui_bonus_btn_{:02}.png", level), {7 + 70.0f * level, 34});

    Scale9Sprite* bubble = addPanel(this, "shop_ui_bonus_text_06.png", {}, 24, {}, 1);
    Label* text = addLabel(bubble, kBonusTexts[level - 1], 18, {}, {.colour = engine::kBlack});
    bubble->setPreferredSize({text->getWidth() + 36, 62});
    text->setPosition(bubble->getContentSize().centre());
    // A long text must not reach past the box's left edge, where the window may end.
    bubble->setPosition(std::max(icon->getPositionX(), bubble->getWidth() / 2), icon->getPositionY() + 60);
    bubble->setVisible(false);
    bonuses.push_back({icon, bubble});
}

void PlayBonusBox::onEnter() {
    Sprite::onEnter();
    // Leaves before the row is read: without a bonus there is nothing to count, and the label
    // stays at 00:00.
    if (bonuses.empty())
        return;
    // A row updated 600 seconds ago leaves 900 - 600 = 300 seconds.
    secondsLeft = toInt(inventory().find(item::BonusLevel)->strUpdateTime) - engine::clock::now() + kBonusSeconds;
    setTimer();
}

void PlayBonusBox::setTimer() {
    if (secondsLeft > 0) {
        timeText->setString(minutesAndSeconds(static_cast<float>(--secondsLeft)));
        runAfter(1, [this] { setTimer(); });
        return;
    }
    // Reached straight from `onEnter` when the time ran out before the box was shown.
    setItemCount(item::BonusLevel, 0);
    // Emptying the list first keeps `explainAt` from using icons that are gone.
    for (const Bonus& bonus : std::exchange(bonuses, {})) {
        removeChild(bonus.icon);
        removeChild(bonus.bubble);
    }
}

void PlayBonusBox::explainAt(Vec2 worldPoint) {
    for (const Bonus& bonus : bonuses)
        bonus.bubble->setVisible(bonus.icon->worldBoundingBox().contains(worldPoint));
}

} // namespace jolvak
