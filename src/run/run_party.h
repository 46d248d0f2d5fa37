// Who takes part in a run, and what they bring to it.
#pragma once

#include "run_view/run_types.h"
#include "state/engine_names.h"
#include "state/game_data.h"

namespace jolvak {

struct Lineup {
    CharacterNumber heroNumber = 1;
    /// 0 for none, as is the pet.
    CharacterNumber relayHeroNumber = 0;
    int petNumber = 0;
    bool isTrialRun = false;
};

struct HeroValues {
    float startLife = 0;
    /// Seconds of a coin dash.
    float feverTime = 0;
    /// Coins for a Good landing; a Perfect pays one more.
    int jumpCoin = 0;
    float coinRate = 1;
    float superTimeBonus = 0;
    float gravityBonus = 0;
    /// This many Perfects in a row start a coin dash, however full the fever bar is.
    int perfectLimitCount = 0;
};

HeroValues loadCharacter(CharacterNumber hero, const GameData& setUp);

class RunParty {
public:
    RunParty(const Lineup& members, const GameData* gameData);

    CharacterNumber heroNumber() const { return lineup.heroNumber; }
    bool hasRelayHero() const { return lineup.relayHeroNumber != 0; }
    CharacterNumber relayHeroNumber() const { return lineup.relayHeroNumber; }
    bool hasPet() const { return lineup.petNumber > 0; }
    int petNumber() const { return lineup.petNumber; }
    bool isTrialRun() const { return lineup.isTrialRun; }
    const HeroValues& hero() const { return values; }
    /// Has the kind of run and the pet's abilities.
    const GameData& setUp() const { return *data; }

    float gravityBonus() const { return values.gravityBonus + data->petAbility13; }
    /// How long a mode lasts.
    float modeTime(GameMode mode) const;

    /// The relay hero takes over, and the other becomes the relay hero.
    void swapHeroes();

private:
    Lineup lineup;
    Ref<const GameData> data;
    HeroValues values;
};

} // namespace jolvak
