/*
 * Combines a hero's stored figures with the bonuses of the run's set-up, and keeps the result for
 * the hero now playing. Pet abilities stay out of those values and are added when a mode's time is
 * asked for, so they outlast a change of hero.
 */
#include "run/run_party.h"

#include "state/dao.h"

namespace jolvak {
namespace {

constexpr float kFeverTime = 10;
constexpr float kSuperTime = 6;

} // namespace

HeroValues loadCharacter(CharacterNumber hero, const GameData& setUp) {
    const GameData& stats = *DAO::getInstance()->getCharacterData(hero);
    // `bonusLevel1` is a fraction, 0.1 for a tenth more life, while the other bonuses are added as
    // they are.
    return {.startLife = stats.distance * (1 + setUp.bonusLevel1),
            .feverTime = kFeverTime + setUp.bonusLevel4,
            .jumpCoin = stats.stateValue2,
            .superTimeBonus = stats.stateValue4 + setUp.bonusLevel3,
            .gravityBonus = stats.stateValue5,
            .perfectLimitCount = DAO::getHeroPerfectLimitCount(hero)};
}

// Members are initialised in the header's order; `values` comes last there because it is loaded
// from the other two.
RunParty::RunParty(const Lineup& members, const GameData* gameData)
    : lineup(members), data(gameData), values(loadCharacter(lineup.heroNumber, *data)) {}

float RunParty::modeTime(GameMode mode) const {
    const float superTime = values.superTimeBonus + kSuperTime;
    switch (mode) {
    case GameMode::Red: return superTime + data->petAbility9;
    case GameMode::Blue: return superTime + data->petAbility10;
    case GameMode::Green: return superTime + data->petAbility11;
    case GameMode::CoinFever: return values.feverTime + data->petAbility5;
    // Modes not named above, ItemFever and CoupleFever among them, last 10 seconds without hero or
    // pet bonuses.
    default: return kFeverTime;
    }
}

void RunParty::swapHeroes() {
    std::swap(lineup.heroNumber, lineup.relayHeroNumber);
    // The values belong to the hero number, so they are loaded again after the swap. Call this
    // only with a relay hero, or number 0 would be looked up.
    values = loadCharacter(lineup.heroNumber, *data);
}

} // namespace jolvak
