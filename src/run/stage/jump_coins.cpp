/*
 * Turns an amount into coin sprites borrowed from the HUD's fixed pool and sets them off from the
 * hero.
 */
#include "run/stage/jump_coins.h"

#include "run/rules/landing_rules.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"
#include "ui/sound_play.h"

#include <algorithm>

namespace jolvak {

Vec2 onScreen(const Node& node) {
    // A position is relative to the parent, so the parent converts it; the node must have one.
    return node.getParent()->convertToWorldSpace(node.getPosition());
}

CoinSprite* takeJumpCoin(const RunLayers& layers, CoinType type, const Node& source) {
    const auto& pool = layers.hud.jumpCoins;
    // Invisible means free: no other record is kept of which coins are in use.
    const auto free = std::ranges::find(pool, false, &CoinSprite::isVisible);
    if (free == pool.end())
        return nullptr;
    CoinSprite* coin = *free;
    coin->setPosition(onScreen(source));
    coin->changeCoinType(type, CoinValueType::Full);
    playEffect("sound/coin_sound.wav");
    return coin;
}

void scatterCoins(const RunLayers& layers, int amount) {
    const CoinPieces pieces = splitCoins(amount);
    // The fives go first, so when the pool runs out it is the smaller coins that are left out.
    for (const auto& [type, count] :
         {std::pair{CoinType::Coin5, pieces.fives}, {CoinType::Coin3, pieces.threes}, {CoinType::Coin1, pieces.ones}}) {
        for (int i = 0; i < count; ++i) {
            if (CoinSprite* coin = takeJumpCoin(layers, type, layers.figure()))
                coin->showJumpCoin();
        }
    }
}

} // namespace jolvak
