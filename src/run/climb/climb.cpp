/*
 * Runs a frame of the climb: drains the life, then either moves the hero or, if he stands, decides
 * how the run goes on. A life that runs out in mid-jump therefore has no consequence here until he
 * stands again. The fallbacks are tried in order, and the first that applies is taken.
 */
#include "run/climb/climb.h"

#include "run/climb/chase/life_drain.h"
#include "run/climb/hero_motion.h"
#include "run/flow/offer_shop.h"
#include "run/flow/run_flow.h"
#include "run/flow/start_item_flow.h"
#include "run/stage/run_stage.h"
#include "run_view/hud/game_hud_layer.h"

namespace jolvak {

void Climb::update(float dt) {
    if (!startItems.isUnderWay() && stage.track.current().plateOption != PlateOption::FloorSpring)
        life.drain(dt);

    if (motion.state() == MoveState::Land)
        startItems.finish();
    if (motion.isStanding())
        sch_stand();
    else
        motion.update(dt);
}

void Climb::sch_stand() {
    using enum InGameItemType;
    HUD_ItemBoxSprite& items = *stage.layers.hud.itemBoxSprite;
    if (!life.isOut()) {
        // The relay hero is checked before the amulet, so showUseItemBox is not called for it when
        // nobody could take over.
        startItems.look();
    } else if (stage.party.hasRelayHero() && items.showUseItemBox(RelayAmulet)) {
        flow.beginCatch(AfterCatch::Relay);
    } else if (items.isInItemBox(LastFever) || items.isInItemBox(StrongLastFever)) {
        stage.layers.hud.popTextActionSprite->showPopText(PopTextType::LastFever);
        stage.track.enchant(PlateOption::LastFever);
        motion.jumpOn();
    } else if (items.showUseItemBox(LastChance)) {
        flow.enter(GameState::LastChance);
    } else if (offers.wasShown()) {
        // With the offer already shown, a life that is out leads to the catch and the result.
        flow.beginCatch(AfterCatch::Result);
    } else {
        flow.enter(GameState::OfferShop);
    }
}

} // namespace jolvak
