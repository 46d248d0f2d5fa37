#include "run_view/hero/game_hero_layer.h"

#include "engine/director.h"

namespace jolvak {
namespace {

constexpr float kLeftOfCentre = 280;
constexpr float kGroundHeight = 70;
constexpr float kRelayHeight = 320;

} // namespace

bool GameHeroLayer::init(CharacterNumber number) {
    setAnchorPoint({0.5f, 0.5f});
    redBatch = addChild(SpriteBatchNode::create("FX_RedBatch.png"), 3);
    blueBatch = addChild(SpriteBatchNode::create("FX_BlueBatch.png"), 3);
    coinBatch = addChild(SpriteBatchNode::create("BackCoin.png"), 0);
    return addHero(number, kGroundHeight);
}

void GameHeroLayer::addHeroNext(CharacterNumber number) {
    addHero(number, kRelayHeight);
}

bool GameHeroLayer::addHero(CharacterNumber number, float height) {
    HeroSprite* figure = HeroSprite::create(number);
    if (!figure)
        return false;
    removeChild(hero);
    hero = addChildAt(figure, {engine::winCentre().x - kLeftOfCentre, height}, 1);
    return true;
}

} // namespace jolvak
