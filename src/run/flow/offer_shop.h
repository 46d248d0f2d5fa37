// The one chance to buy a way to go on when the life has run out.
#pragma once

#include "run/run_layers.h"
#include "state/engine_names.h"

#include <string_view>

namespace jolvak {

class HeroMotion;
class PursuerChase;
class RunFlow;
class RunParty;
class RunStage;

enum class Offer { None = 0, Relay = 1, Revive = 2, LastChance = 3 };

class OfferShop {
public:
    OfferShop(const RunStage& stage, RunFlow& runFlow, HeroMotion& heroMotion, PursuerChase& chase);

    bool wasShown() const { return isBestShopShown; }
    Offer chosen() const { return offerKind; }

    void update();
    void tap(Vec2 point);
    void inShopBuyComplete(Offer kind);

private:
    /// Why the offer cannot be had; empty when it can.
    std::string_view refusalOf(Offer offer) const;
    void choose(Offer offer, const Node* icon);
    void buy();

    const RunLayers& layers;
    const RunParty& party;
    RunFlow& flow;
    HeroMotion& motion;
    PursuerChase& pursuer;
    // As they were at the start of the run.
    int goldBalance = 0;
    int coinBalance = 0;
    Offer offerKind = Offer::None;
    bool isBestShopShown = false;
};

} // namespace jolvak
