/*
 * Stacks mission cards from the top of the clip area down, each with a claim button and a hidden
 * stamp, and handles claims. A press runs `missionRewardGain`, which notes the row in `selected`
 * and sends the request. `scheduleMissionRewardGain`, run as a timer, later stamps whichever row
 * `selected` then names.
 */
#include "social/missions/default_mission_list.h"

#include "net/legacy/legacy_facade.h"
#include "social/missions/goal_card.h"
#include "state/items/catalogues.h"
#include "state/items/inventory.h"
#include "ui/layout.h"

namespace jolvak {
namespace {

struct RowLook {
    std::string_view frame;
    std::string_view kind;
};

constexpr RowLook kLooks[DefaultMissionList::kRows] = {
    {"mission_pop_bar_01.png", "싱글\n미션"}, {"mission_pop_bar_01.png", "커플\n미션"},
    {"mission_pop_bar_02.png", "어려움"},     {"mission_pop_bar_02.png", "보통"},
    {"mission_pop_bar_02.png", "쉬움"},
};

} // namespace

bool DefaultMissionList::init(Rect clip) {
    setLocalClipRect(clip);
    // Cards are placed by their centres: at a height of 86 the first stands 43 below the top edge,
    // the next at 131, and the fifth at 395.
    Vec2 place(clip.centre().x, clip.maxY() - GoalCard::kSize.height / 2);
    for (int index = 0; index < kRows; ++index) {
        addRow(index, place);
        place.y -= GoalCard::kSize.height + 2;
    }
    return true;
}

void DefaultMissionList::addRow(int index, Vec2 place) {
    constexpr Vec2 kKindPlace{58, GoalCard::kLineY};
    GoalCard* card = addChildAt(GoalCard::create(kLooks[index].frame, "미션제목", "/조건"), place);
    addText(card, kLooks[index].kind, 20, kKindPlace);
    rows[index].clearStamp = addPicture(card, "mission_pop_clear_01.png", kKindPlace);
    rows[index].clearStamp->setVisible(false);

    buttons.add(addChildAt(BtnSprite::create(GoalCard::kIdleButton), place + GoalCard::kButtonOffset),
                [this, index] { missionRewardGain(index); },
                {.delayed = false, .locks = false, .when = [this, index] { return rows[index].isClaimable(); }});
}

void DefaultMissionList::missionRewardGain(int index) {
    selected = index;
    if (!rows.at(index).isClaimable())
        return;
    // The count held in the row's slot is not an amount but the mission's key in the catalogue. A
    // key that the catalogue lacks sends nothing.
    const int mission = inventory().count(item::MissionSlots.first + index);
    if (const VeltraPointItemDTO* reward = catalogues().pointItemDict.find(mission))
        legacyFacade().Send_PointShopResult(reward->nProductID);
}

void DefaultMissionList::scheduleMissionRewardGain(float dt) {
    gainTimer += dt;
    if (gainTimer <= GoalCard::kRewardWait)
        return;
    unschedule(&DefaultMissionList::scheduleMissionRewardGain);
    // Back to zero, or the next wait would start with this one's seconds already spent.
    gainTimer = 0;
    rows.at(selected).done = true;
    rows.at(selected).clearStamp->setVisible(true);
}

} // namespace jolvak
