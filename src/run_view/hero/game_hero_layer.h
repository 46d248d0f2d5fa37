// The layer of the hero figure and of the coins that he flies through.
#pragma once

#include "engine/nodes/layer.h"
#include "run_view/hero/hero_sprite.h"

namespace jolvak {

class GameHeroLayer : public Creatable<GameHeroLayer, Layer> {
public:
    bool init(CharacterNumber number);

    /// Replaces the figure, and with it the pet, by the relay hero's, who enters in the air.
    void addHeroNext(CharacterNumber number);

    HeroSprite* hero = nullptr;
    SpriteBatchNode* coinBatch = nullptr;
    SpriteBatchNode* redBatch = nullptr;
    SpriteBatchNode* blueBatch = nullptr;

private:
    bool addHero(CharacterNumber number, float height);
};

} // namespace jolvak
