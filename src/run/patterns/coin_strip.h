// The long strip of coins that the hero flies through in the coin dash.
#pragma once

#include "run/patterns/coin_pattern.h"

#include <vector>

namespace jolvak {

class CoinStrip {
public:
    /// The coins become children of `coinBatch`, which must outlive the strip's use.
    explicit CoinStrip(Node& coinBatch) : batch(coinBatch) {}

    /// Lays all the maps side by side, with the lower left cell at `start`.
    void drowCoinMap(Vec2 start);
    /// Collects the waiting coins within reach of the hero, and moves every coin that was waiting by `dx`.
    void advance(Vec2 hero, float dx);
    /// Forgets the coins that have paid since the last call, and says how many they were.
    int dropPaidCoins();
    void fadeOut();
    /// Also empties the batch.
    void clear();

    const std::vector<Ref<CoinSprite>>& coins() const { return coinSprites; }

    /// Loads the map numbered `coinMapType`.
    void getCoinMap() { coinMap = CoinPattern::getCoinMap(coinMapType); }

    int coinMapType = 1;
    /// The map that was loaded or laid last.
    CoinPattern::Map coinMap{};

private:
    Node& batch;
    std::vector<Ref<CoinSprite>> coinSprites;
};

} // namespace jolvak
