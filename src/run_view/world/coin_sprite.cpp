/*
 * Shows a coin or token, flies it along a partly random path and pays for it. A change of type
 * sets the picture and the value; each show method then builds a flight and passes it to `fly`,
 * which ends in the burst of stars. When the stars are done, the sprite hides itself and pays both
 * of its values to the running scene. The type must be set before the flight starts, because
 * `spin` stops every action on the sprite.
 */
#include "run_view/world/coin_sprite.h"

#include "engine/base/director.h"
#include "run_view/run_units.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace jolvak {
namespace {

struct Token {
    const char* frameName = "";
    float score = 0;
};

// Indexed by the distance from `Coin1`, as the tokens below are by the distance from `Score1`;
// both tables must keep the order of the enum.
constexpr std::array kCoinValues{1.0f, 3.0f, 5.0f};
constexpr std::array<Token, 4> kTokens{
    {{"fever_coin_02.png", 1}, {"fever_coin_04.png", 2}, {"fever_coin_01.png", 4}, {"fever_coin_03.png", 5}}};

constexpr float kFrameTime = 0.1f;
constexpr float kBounceSpeed = kPixelsPerMetre;

bool isCoin(CoinType type) {
    return type >= CoinType::Coin1 && type <= CoinType::Coin5;
}

bool isToken(CoinType type) {
    return type >= CoinType::Score1 && type <= CoinType::Score5;
}

// For coins alone: `Coin3` has the number 2, hence index 1 and value 3, while a type outside the
// table makes `at` throw.
float valueOf(CoinType coin) {
    return kCoinValues.at(static_cast<int>(coin) - static_cast<int>(CoinType::Coin1));
}

/// From 1 to `most`.
int roll(int most) {
    // `most` must be at least 1, or the remainder is a division by zero.
    return static_cast<int>(lrand48() % most) + 1;
}

/// A whole number from `from` on, over a span of `span`.
int somewhere(float from, float span) {
    // From 96 over a span of 576 this gives 96 to 671. Fractions are cut off, and a span under 1
    // would leave `roll` with 0.
    return static_cast<int>(from) + roll(static_cast<int>(span)) - 1;
}

/// Two hops of `tenths` of a second each, the second half as large.
Action bounce(int tenths, float direction) {
    // Time and distance grow together: 5 tenths give a first hop of 0.5 seconds over half of
    // `kBounceSpeed`, then a second of 0.5 seconds over a quarter of it.
    const float seconds = static_cast<float>(tenths) * 0.1f;
    const float reach = seconds * kBounceSpeed;
    return act::sequence({act::jumpBy(seconds, {direction * reach, 0}, reach, 1),
                          act::jumpBy(seconds, {direction * reach / 2, 0}, reach / 2, 1)});
}

Action jumpCoin() {
    // One roll settles both length and side: 7 goes right with long hops, 4 goes left with shorter
    // ones.
    const int tenths = roll(10);
    return bounce(tenths, tenths % 2 == 1 ? 1 : -1);
}

Action feverJumpCoin() {
    return bounce(roll(10), 1);
}

Action spreadAction() {
    const Size window = engine::winSize();
    const auto slowness = static_cast<float>(roll(2));
    const int x = somewhere(window.width * 0.1f, window.width * 0.6f);
    const int y = somewhere(window.height * 0.2f, window.height * 0.7f);
    return act::easeIn(act::moveTo(slowness * 0.3f, {x, y}), slowness * 0.45f);
}

Action superChangeCoin(float startY, Vec2 target, float time) {
    const float reach = static_cast<float>(roll(10)) * 0.1f * kBounceSpeed;
    // A time of 2.7 becomes 1 or 2 seconds, and 8 becomes 1, 2 or 3. Shorter times stay as given,
    // which also keeps 0 away from `roll`. The three legs take 0.6, 0.3 and 0.1 of the result.
    if (time >= 1)
        time = static_cast<float>(roll(std::min(3, static_cast<int>(time))));
    return act::sequence({act::jumpBy(time * 0.6f, {reach, 0}, reach, 1), act::moveTo(time * 0.3f, {350, startY}),
                          act::moveTo(time * 0.1f, target)});
}

} // namespace

bool CoinSprite::init() {
    showCoinFrames(CoinType::Coin1);
    starSprite = addChildAt(Sprite::createWithSpriteFrameName("fever_gold_star_01.png"), getContentSize().centre());
    starSprite->setVisible(false);
    return true;
}

void CoinSprite::onEnter() {
    Sprite::onEnter();
    spin();
}

void CoinSprite::onExit() {
    // Also drops a flight under way; one cut off here does not reach its burst, and so does not
    // pay.
    stopAllActions();
    Sprite::onExit();
}

void CoinSprite::changeCoinType(CoinType type) {
    if (isToken(type)) {
        const Token& token = kTokens.at(static_cast<int>(type) - static_cast<int>(CoinType::Score1));
        // Without an animation `spin` merely stops the old one, so the token keeps its still
        // picture.
        coinAnim.reset();
        setDisplayFrame(token.frameName);
        scoreValue = token.score;
        setScale(1.2f);
    } else {
        showCoinFrames(type);
    }
    if (isCoin(type)) {
        coinValue = valueOf(type);
        setScale(0.8f);
    }
    spin();
}

void CoinSprite::changeCoinType(CoinType type, CoinValueType valueType) {
    showCoinFrames(type);
    if (isCoin(type)) {
        const bool isTenth = valueType == CoinValueType::Tenth;
        // A `Coin5` as a tenth pays 0.5 and is drawn at 0.5; in full it pays 5 and is drawn at
        // 0.7.
        coinValue = isTenth ? valueOf(type) / 10 : valueOf(type);
        setScale(isTenth ? 0.5f : 0.7f);
    }
    spin();
}

void CoinSprite::showCoinFrames(CoinType type) {
    // The doubled braces survive the first formatting: type 2 gives "fever_gold_02_{:02}.png",
    // which is then filled with 1 to 4.
    const auto frames = engine::frameNames(fmt::format("fever_gold_{:02}_{{:02}}.png", static_cast<int>(type)), 1, 4);
    setDisplayFrame(frames.front());
    coinAnim = isCoin(type) ? std::optional(act::animate(frames, kFrameTime)) : std::nullopt;
}

void CoinSprite::spin() {
    stopAllActions();
    if (coinAnim)
        runAction(act::repeatForever(*coinAnim));
}

void CoinSprite::showJumpCoin() {
    fly(jumpCoin());
}

void CoinSprite::showFeverCoin() {
    isWaiting = false;
    fly(feverJumpCoin());
}

void CoinSprite::showBlueChangeCoin() {
    isWaiting = false;
    fly(spreadAction());
}

void CoinSprite::showChangeCoin(Vec2 target, float time) {
    isWaiting = false;
    fly(superChangeCoin(getPositionY(), target, time));
}

void CoinSprite::shutDownCoin() {
    // Otherwise the end of the flight would start a second burst.
    stopAllActions();
    diappearCoin();
}

// The spinning is not stopped, so the coin turns while it flies.
void CoinSprite::fly(const Action& flight) {
    setVisible(true);
    runAction(act::sequence({flight, act::call([this] { jumpCoinComplete(); })}));
}

void CoinSprite::diappearCoin() {
    // Hidden by opacity, since an invisible node would hide its child, the stars, as well.
    setOpacity(0);
    starSprite->setVisible(true);
    // A burst that is under way starts again, so that the coin pays only once.
    starSprite->stopAllActions();
    const auto stars = engine::frameNames("fever_gold_star_{:02}.png", 1, 4);
    starSprite->runAction(act::sequence(
        {act::animate(stars, kFrameTime, act::AtEnd::RestoreFrame), act::call([this] { disappearCoinComplete(); })}));
}

void CoinSprite::disappearCoinComplete() {
    stopAllActions();
    setVisible(false);
    // Undoes the burst, so that the same sprite can be shown again.
    setOpacity(engine::kOpaque);
    starSprite->setVisible(false);
    if (auto* collector = dynamic_cast<CoinCollector*>(engine::director().getRunningScene()))
        collector->addtotalCoinAndScore(coinValue, scoreValue);
}

} // namespace jolvak
