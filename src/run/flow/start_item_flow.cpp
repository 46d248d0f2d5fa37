/*
 * Picks one start item in look(), which update() then plays out while the run is in the StartItems
 * state. Filling the life can hand over to the big jump; the big jump and the start fever both
 * begin with a leap as play starts. The chosen kind stays set after that, until finish() clears
 * it.
 */
#include "run/flow/start_item_flow.h"

#include "run/climb/hero_motion.h"
#include "run/flow/run_flow.h"
#include "run_view/hud/game_hud_layer.h"

namespace jolvak {

void StartItemFlow::look() {
    HUD_ItemBoxSprite& items = *hud.itemBoxSprite;
    // The order is the priority. When the life is raised, the big jump is not asked for here, but
    // in fillLife once the gauge is full.
    if (raiseLifeCapacity())
        startFeverKind = Kind::LifeFill;
    else if (items.showUseItemBox(InGameItemType::BigJump))
        startFeverKind = Kind::BigJump;
    else if (items.isInItemBox(InGameItemType::StartFever) || items.isInItemBox(InGameItemType::StrongStartFever))
        startFeverKind = Kind::StartFever;
    else
        startFeverKind = Kind::None;

    if (isUnderWay())
        flow.enter(GameState::StartItems);
}

/// An item applies again for as long as its icon floats away; that is how it reaches the 30 m that the shop promises.
bool StartItemFlow::raiseLifeCapacity() {
    float extra = 0;
    if (hud.itemBoxSprite->showUseItemBox(InGameItemType::DistanceUp))
        extra += 10;
    if (hud.itemBoxSprite->showUseItemBox(InGameItemType::StrongDistanceUp))
        extra += 20;
    hud.enemySprite->setTotalCapacity(hud.enemySprite->getTotalCapacity() + extra);
    return extra > 0;
}

void StartItemFlow::update() {
    if (startFeverKind == Kind::LifeFill) {
        fillLife();
        return;
    }
    flow.enter(GameState::Playing);
    if (isUnderWay())
        motion.jumpOn();
}

void StartItemFlow::fillLife() {
    HUD_EnemySprite& gauge = *hud.enemySprite;
    // Adds one point per update. BigJump is only noted here; the next update enters Playing and
    // jumps.
    if (gauge.getLife() < gauge.getTotalCapacity()) {
        gauge.editLife(1);
    } else if (hud.itemBoxSprite->showUseItemBox(InGameItemType::BigJump)) {
        startFeverKind = Kind::BigJump;
    } else {
        finish();
        flow.enter(GameState::Playing);
    }
}

} // namespace jolvak
