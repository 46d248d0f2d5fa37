/*
 * Keeps one hero figure, drawn above the coins and below the red and blue batches, and swaps it as
 * a whole.
 */
#include "run_view/hero/game_hero_layer.h"

#include "engine/base/director.h"
#include "run_view/run_units.h"

namespace jolvak {

bool GameHeroLayer::init(CharacterNumber number) {
    setAnchorPoint({0.5f, 0.5f});
    redBatch = addChild(SpriteBatchNode::create("FX_RedBatch.png"), 3);
    blueBatch = addChild(SpriteBatchNode::create("FX_BlueBatch.png"), 3);
    coinBatch = addChild(SpriteBatchNode::create("BackCoin.png"), 0);
    return addHero(number, kGroundY);
}

void GameHeroLayer::addHeroNext(CharacterNumber number) {
    addHero(number, kCruiseY);
}

bool GameHeroLayer::addHero(CharacterNumber number, float height) {
    HeroSprite* figure = HeroSprite::create(number);
    // The old figure is removed only after this check, so a number that HeroSprite refuses leaves
    // the present hero in place.
    if (!figure)
        return false;
    removeChild(hero);
    hero = addChildAt(figure, {engine::winCentre().x - kEntryLeftOfCentre, height}, 1);
    return true;
}

} // namespace jolvak
