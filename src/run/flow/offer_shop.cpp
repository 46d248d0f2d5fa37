/*
 * Shows the shop once, lets a tap select one offer, and sends the purchase to the server.
 * Selecting and buying are separate: choose() refuses what the player cannot have, and buy() sends
 * what was chosen last. Nothing is granted until inShopBuyComplete() is called with the offer,
 * which moves RunFlow on to its next state. Cancelling leads to the result by way of the pursuer's
 * catch.
 */
#include "run/flow/offer_shop.h"

#include "net/server_loading_layer.h"
#include "run/climb/chase/pursuer_chase.h"
#include "run/climb/hero_motion.h"
#include "run/flow/run_flow.h"
#include "run/stage/run_stage.h"
#include "run_view/popups/game_popup_layer.h"
#include "state/items/inventory.h"
#include "ui/layout.h"

namespace jolvak {
namespace {

constexpr int kRelayGold = 5;
constexpr int kReviveGold = 1;
constexpr int kLastChanceCoins = 800;
constexpr float kReviveLife = 20;

constexpr std::string_view kNoRelayHero = "你需要角色接力";
constexpr std::string_view kTooPoor = "金币/铜币不足，请点击取消并返回商店购买";

} // namespace

OfferShop::OfferShop(const RunStage& stage, RunFlow& runFlow, HeroMotion& heroMotion, PursuerChase& chase)
    : layers(stage.layers), party(stage.party), flow(runFlow), motion(heroMotion), pursuer(chase),
      goldBalance(inventory().count(item::Gold)), coinBalance(inventory().count(item::Coins)) {}

void OfferShop::update() {
    // A trial run is offered nothing and goes on to its result.
    if (party.isTrialRun()) {
        flow.enter(GameState::Result);
    } else if (!std::exchange(isBestShopShown, true)) {
        // The flag is never cleared, so only the first call opens the shop, and wasShown() stays
        // true afterwards.
        layers.popups.setVisible(true);
        layers.popups.bestShopPopup->setVisible(true);
        if (!party.hasRelayHero())
            layers.popups.bestShopPopup->relayIcon->setColor(kGreyedOut);
    }
}

void OfferShop::tap(Vec2 point) {
    // While a purchase waits for its reply, another tap could pay twice or change what was paid for.
    if (!isBestShopShown || layers.server.isReplyDue())
        return;
    const Pop_BestShopSprite& shop = *layers.popups.bestShopPopup;
    const auto isOn = [point](const Node* part) { return part->boundingBox().contains(point); };
    if (isOn(shop.relayIcon)) {
        choose(Offer::Relay, shop.relayIcon);
    } else if (isOn(shop.distanceIcon)) {
        choose(Offer::Revive, shop.distanceIcon);
    } else if (isOn(shop.lastChanceIcon)) {
        choose(Offer::LastChance, shop.lastChanceIcon);
    } else if (isOn(shop.cancelButton)) {
        flow.beginCatch(AfterCatch::Result);
        layers.popups.hide();
    } else if (isOn(shop.buyButton) && offerKind != Offer::None) {
        buy();
    }
}

std::string_view OfferShop::refusalOf(Offer offer) const {
    // The missing relay hero is reported before the price, as no amount of gold would help. With 3
    // gold and 800 coins, Revive and LastChance can be had, but Relay, at 5 gold, cannot.
    if (offer == Offer::Relay && !party.hasRelayHero())
        return kNoRelayHero;
    const bool canPay = offer == Offer::LastChance ? coinBalance >= kLastChanceCoins
                                                   : goldBalance >= (offer == Offer::Relay ? kRelayGold : kReviveGold);
    return canPay ? std::string_view{} : kTooPoor;
}

void OfferShop::choose(Offer offer, const Node* icon) {
    if (const std::string_view refusal = refusalOf(offer); !refusal.empty()) {
        // An offer chosen earlier stays selected, and the buy button still stands for it.
        layers.server.setLoadingString(refusal);
        return;
    }
    layers.popups.bestShopPopup->select(icon);
    offerKind = offer;
}

void OfferShop::buy() {
    // The offer's number is added to the base code, so Relay gives Continue + 1 and LastChance
    // Continue + 3; renumbering Offer would change what is bought.
    const int code = item_type::Continue + static_cast<int>(offerKind);
    layers.server.sendAndWait(Request::PurchaseGameEndItem, joinMembers({_putJsonInt("itemType", item_type::Continue),
                                                                         _putJsonInt("itemCode", code)}));
}

void OfferShop::inShopBuyComplete(Offer kind) {
    switch (kind) {
    // The catch plays first, and finishCatch() then enters the relay state.
    case Offer::Relay: flow.beginCatch(AfterCatch::Relay); break;
    case Offer::Revive:
        motion.revive(kReviveLife);
        pursuer.callOffAttack();
        flow.enter(GameState::Countdown);
        break;
    case Offer::LastChance: flow.enter(GameState::LastChance); break;
    case Offer::None: break;
    }
    layers.popups.hide();
}

} // namespace jolvak
