// The scene of one run: the layers that show it, the controller that drives them, and a server layer of its own.
#pragma once

#include "engine/nodes/layer.h"
#include "run/run_layers.h"
#include "run/run_party.h"
#include "run_view/world/coin_sprite.h"

namespace jolvak {

class GameCommandLayer;

/// The global state's set-up record must describe the run. Heroes and pets go by their numbers; a relay hero or a pet
/// that does not exist stands for none.
class GameScene : public Creatable<GameScene, Scene>, public CoinCollector {
public:
    bool init(CharacterNumber hero) { return init(hero, 0, 0); }
    bool init(CharacterNumber hero, CharacterNumber relayHero) { return init(hero, relayHero, 0); }
    bool init(CharacterNumber hero, int pet, bool isTrial);
    bool init(CharacterNumber hero, CharacterNumber relayHero, int pet);

    RunLayers layers() const;
    void addtotalCoinAndScore(float coin, float score) override;

    GameCommandLayer* gameCommandLayer = nullptr;
    GamePopupLayer* gamePopupLayer = nullptr;
    GameTutoLayer* gameTutoLayer = nullptr;
    GameHUDLayer* gameHUDLayer = nullptr;
    GameHeroHeightLayer* gameHeroHeightLayer = nullptr;
    GameEffectLayer* gameEffectLayer = nullptr;
    GameHeroLayer* gameHeroLayer = nullptr;
    GameBackLayer* gameBackLayer = nullptr;
    ServerLoadingLayer* serverLoadingLayer = nullptr;

private:
    bool addLayers(Lineup lineup);
};

} // namespace jolvak
