/*
 * Builds the display of a run once, in init, and places its parts from the sizes of the window,
 * the layer and the parts themselves. Parts that have to wait for their moment, such as the mode
 * timers, the resume count and the jump coins, are created here but hidden. The parts are public
 * pointers, so later changes go straight to them and not through this layer.
 */
#include "run_view/hud/game_hud_layer.h"

#include "run_view/hud/parts.h"
#include "run_view/run_units.h"
#include "run_view/world/coin_sprite.h"

namespace jolvak {

bool GameHUDLayer::init(CharacterNumber hero) {
    initSprites(hero);
    initJumpCoins();
    return true;
}

void GameHUDLayer::initSprites(CharacterNumber hero) {
    addCounters();
    addGauges(hero);
    itemBoxSprite = addChildAt(HUD_ItemBoxSprite::create(), {13, 10});
    jumpStateSprite = addChildAt(HUD_JumpStateSprite::create(), winCentre() + Vec2{0, 50});
    // The button is made at the origin first, because its place in the top right corner depends on
    // its own size.
    pauseButton = addPicture(this, "Ui_game_btn_stop.png", {});
    pauseButton->setPosition(winSize().at(1, 1) - pauseButton->getContentSize().centre() - Vec2{0, 16});
    resumeSprite = addChild(HUD_ResumeSprite::create());
    resumeSprite->setVisible(false);
    popTextActionSprite = addChild(HUD_PopTextActionSprite::create());
}

void GameHUDLayer::addCounters() {
    scoreSprite = addChild(HUD_ScoreSprite::create());
    meterSprite = addChild(HUD_MeterSprite::create());
    coinSprite = addChild(HUD_CoinSprite::create());
    // The counters hang one below the other: each of the lower two is placed from the one above,
    // less its own height, so the score has to be placed first.
    scoreSprite->setPosition(scoreSprite->getWidth() / 2 + 24, getHeight() - scoreSprite->getHeight() / 2 - 24);
    meterSprite->setPosition(scoreSprite->getPosition() - Vec2{0, meterSprite->getHeight()});
    coinSprite->setPosition(meterSprite->getPosition() - Vec2{0, coinSprite->getHeight()});
}

void GameHUDLayer::addGauges(CharacterNumber hero) {
    feverNomalSprite = addChild(HUD_FeverNomalSprite::create());
    // A start life of 0 also means a capacity of 0, so the gauge cannot fill until resetLife or
    // setTotalCapacity gives it room.
    enemySprite = addChild(HUD_EnemySprite::create(hero, 0.f));
    feverIronSprite = addChild(HUD_FeverIronSprite::create());
    feverGuardSprite = addChild(HUD_FeverGuardSprite::create());
    feverHulkSprite = addChild(HUD_FeverHulkSprite::create());
    feverNoramlGuageSprite = addChild(HUD_FeverNoramlGuageSprite::create());

    // The height of one timer sets the line for the life gauge and all four timers. They share
    // this one place, so a timer shown together with the gauge would overlap it.
    const Vec2 place{getWidth() / 2, getHeight() - feverIronSprite->getHeight() / 2 - 20};
    enemySprite->setPosition(place);
    feverNomalSprite->setPosition(place + Vec2{-5, -43});
    for (ModeTimer* timer : modeTimers()) {
        timer->setPosition(place);
        timer->setVisible(false);
    }
}

std::vector<const Node*> GameHUDLayer::topParts() const {
    std::vector<const Node*> parts{scoreSprite, meterSprite, coinSprite, enemySprite, feverNomalSprite, pauseButton};
    const auto timers = modeTimers();
    parts.insert(parts.end(), timers.begin(), timers.end());
    return parts;
}

void GameHUDLayer::initJumpCoins() {
    SpriteBatchNode* jumpCoinBatch = addChild(SpriteBatchNode::create("BackCoin.png"));
    // The loop variable is a reference to the array's own pointer, so the assignment fills
    // jumpCoins.
    for (CoinSprite*& coin : jumpCoins) {
        coin = jumpCoinBatch->addChildAt(CoinSprite::create(), {getWidth() / 2 - kEntryLeftOfCentre, kGroundY});
        coin->setVisible(false);
    }
}

} // namespace jolvak
