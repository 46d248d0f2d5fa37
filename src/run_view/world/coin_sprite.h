// A coin or a score token. Once shown it flies off, bursts into stars, pays, and hides itself.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

/// Named by what each pays. The numbers are also the cells of a coin map.
enum class CoinType { None = 0, Coin1 = 1, Coin3 = 2, Coin5 = 3, Score1 = 4, Score2 = 5, Score4 = 6, Score5 = 7 };

enum class CoinValueType { Tenth = 1, Full = 2 };

/// A coin pays the running scene, if that is a collector.
class CoinCollector {
public:
    virtual void addtotalCoinAndScore(float coin, float score) = 0;

protected:
    ~CoinCollector() = default;
};

class CoinSprite : public Creatable<CoinSprite, Sprite> {
public:
    bool init();
    void onEnter() override;
    void onExit() override;

    /// For the coin dash. A coin leaves the score value as it is, and a token the coin value.
    void changeCoinType(CoinType type);
    /// For the smaller coins that jump out of the hero; not for tokens.
    void changeCoinType(CoinType type, CoinValueType valueType);

    /// Bounces away to either side.
    void showJumpCoin();
    /// Bounces away to the right.
    void showFeverCoin();
    /// Flies to anywhere on the screen.
    void showBlueChangeCoin();
    /// Bounces, then flies to `target`. A `time` of a second or more is the limit of a random one.
    void showChangeCoin(Vec2 target, float time);
    /// Bursts and pays where it is.
    void shutDownCoin();

    /// Not yet collected.
    bool isWaiting = true;
    float coinValue = 0;
    float scoreValue = 0;

private:
    void showCoinFrames(CoinType type);
    void spin();
    void fly(const Action& flight);
    void jumpCoinComplete() { diappearCoin(); }
    void diappearCoin();
    void disappearCoinComplete();

    std::optional<Action> coinAnim;
    Sprite* starSprite = nullptr;
};

} // namespace jolvak
