/*
 * Looks up the play count in a small reward table and, on a match, builds a pop-up with the box's
 * picture and two choices. Both choices have the lobby remove this pop-up; opening goes on to the
 * treasure pop-up in every case, closing only under a condition. playCountBox() answers from the
 * same table, so both agree on which run earns what.
 */
#include "social/events/play_count_event.h"

#include "state/dao.h"
#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"
#include "ui/lobby.h"
#include "ui/text/frame_names.h"

#include <fmt/core.h>

#include <algorithm>

namespace jolvak {
namespace {

struct Reward {
    int playCount = 0;
    BoxType box{};
    std::string_view metal;
};

constexpr Reward kRewards[] = {{3, BoxType::Bronze, "铜"}, {6, BoxType::Silver, "银"}, {9, BoxType::Gold, "金"}};

constexpr Size kPanelSize{446, 427};
constexpr Size kButtonSize{190, 80};

// Only exact counts match: 6 finds silver, 7 finds nothing. The pointer leads into the constant
// table, so it stays valid.
const Reward* rewardFor(int playCount) {
    const Reward* found = std::ranges::find(kRewards, playCount, &Reward::playCount);
    return found == std::end(kRewards) ? nullptr : found;
}

void addBox(Node* panel, const Reward& reward) {
    const Vec2 middle = kPanelSize.centre();
    addPanel(panel, "ui_hud_box_07.png", {310, 270}, 36, middle);
    addPicture(panel, "ui_well_radiance.png", middle + Vec2(0, 15));
    addPicture(panel, treasureFrame(reward.box), middle + Vec2(0, 15));
    addText(panel, fmt::format("获得{}箱子", reward.metal), 22, middle - Vec2(0, 110));
    panel->addChildAt(StrokeText::create("点击关闭按键时道具自动消失", font::kText, 19, 1, Color3{255, 0, 0}),
                      middle - Vec2(0, 175));
}

} // namespace

BoxType playCountBox(int playCount) {
    const Reward* reward = rewardFor(playCount);
    return reward ? reward->box : BoxType::None;
}

bool playCountEvent::init() {
    RunHistory& history = DAO::getInstance()->history;
    // Cleared before the lookup, so a count without a box also uses up the flag.
    history.isPlayCountReward = false;
    const Reward* reward = rewardFor(history.playCount());
    if (!reward)
        return false;

    addBackdrop({0, 0, 0, 230});
    addBox(addPanel(this, "ui_hud_box_01.png", kPanelSize, 36, winSize().at(0.5f, 0.55f)), *reward);
    const Sprite* marquee = addPicture(this, "slot_ui_box_02.png", winSize().at(0.5f, 0.7f));
    addNumber(this, reward->playCount, 0.07f * marquee->getHeight(), winCentre() + Vec2(40, 199),
              {.font = font::kShopNumber});

    const auto addChoice = [this](std::string_view caption, float side, std::function<void()> action) {
        // The offset is (446 - 190) / 2 = 128 to either side, which lines the buttons' outer edges
        // up with the panel's.
        const Vec2 place = winSize().at(0.5f, 0.12f) + Vec2(side * (kPanelSize.width - kButtonSize.width) / 2, 0);
        buttons.add(addChildAt(CaptionedButton::create(caption, kButtonSize), place), std::move(action),
                    {.locks = false});
    };
    addChoice("关 闭", -1, [this] { destoryPopUp(); });
    addChoice("打 开", 1, openTheBoxPopup);
    return true;
}

void playCountEvent::openTheBoxPopup() {
    lobby().destoryPlayCountEvent();
    lobby().showOpenBox();
}

void playCountEvent::destoryPopUp() {
    // From here on no member is touched, as the lobby may already have let go of this layer.
    lobby().destoryPlayCountEvent();
    if (DAO::getInstance()->getTheBoxType() != BoxType::None)
        lobby().showOpenBox();
}

} // namespace jolvak
