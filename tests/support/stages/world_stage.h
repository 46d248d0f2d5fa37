// A stage with the sheets of the run's world, and a scene that counts what the coins pay.
#pragma once

#include "run_view/world/coin_sprite.h"
#include "run_view/world/game_back_layer.h"
#include "tests/support/stages/stage.h"

namespace jolvak {
class PlateSprite;
}

namespace rig {

class Till : public engine::Creatable<Till, engine::Scene>, public jolvak::CoinCollector {
public:
    void addtotalCoinAndScore(float coin, float score) override {
        coins += coin;
        points += score;
    }

    float coins = 0;
    float points = 0;
};

class WorldStage : public Stage {
public:
    explicit WorldStage(Options options = {.window = {960, 640}, .pixels = false});
    ~WorldStage() override;

    /// Replaces the back layer by that of a couple race which starts on `floor`.
    void startOn(int floor);
    jolvak::PlateSprite* plate(int index) const;
    int plateCount() const;

    Till* till = nullptr;
    jolvak::GameBackLayer* back = nullptr;
};

} // namespace rig
