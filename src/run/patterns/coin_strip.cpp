/*
 * Turns the coin maps into one row of sprites and runs them through the dash. A call to advance
 * collects and shifts them, and dropPaidCoins then unlists those no longer visible. That leaves
 * the batch alone, which clear empties together with the list.
 */
#include "run/patterns/coin_strip.h"

#include <cmath>

namespace jolvak {
namespace {

constexpr float kCellSize = 60;
constexpr float kReach = 75;

} // namespace

void CoinStrip::drowCoinMap(Vec2 start) {
    Vec2 point = start;
    for (int type = 1; type <= CoinPattern::kMapCount; ++type) {
        coinMap = CoinPattern::getCoinMap(type);
        for (const auto& column : coinMap) {
            for (const CoinType cell : column) {
                if (cell != CoinType::None) {
                    CoinSprite* coin = CoinSprite::create();
                    coin->changeCoinType(cell);
                    coinSprites.emplace_back(batch.addChildAt(coin, point));
                }
                // Empty cells take up room too, so the pattern keeps its gaps.
                point.y += kCellSize;
            }
            // The next map goes on where this one ends: 24 columns of 60 make 1440 pixels.
            point = {point.x + kCellSize, start.y};
        }
    }
}

void CoinStrip::advance(Vec2 hero, float dx) {
    for (CoinSprite* coin : coinSprites) {
        // Tested before the collection below, so a coin collected now still gets this call's
        // shift.
        if (!coin->isWaiting)
            continue;
        const Vec2 gap = coin->getPosition() - hero;
        if (std::hypot(gap.x, gap.y) <= kReach)
            coin->showFeverCoin();
        coin->moveBy({dx, 0});
    }
}

int CoinStrip::dropPaidCoins() {
    return static_cast<int>(std::erase_if(coinSprites, [](const CoinSprite* coin) { return !coin->isVisible(); }));
}

void CoinStrip::fadeOut() {
    const Action fade = act::fadeTo(0.05f, 0);
    for (CoinSprite* coin : coinSprites)
        if (coin->isVisible())
            coin->runAction(fade);
}

void CoinStrip::clear() {
    batch.removeAllChildren();
    coinSprites.clear();
}

} // namespace jolvak
