// The heads-up display of a run. It builds and places its parts; the run drives them.
#pragma once

#include "engine/nodes/layer.h"
#include "run_view/hud/gauges/fever_gauge.h"
#include "run_view/hud/gauges/life_gauge.h"
#include "run_view/hud/gauges/mode_timer.h"
#include "run_view/hud/item_box.h"
#include "run_view/hud/numbers/counters.h"
#include "run_view/hud/words/jump_state.h"
#include "run_view/hud/words/pop_text.h"
#include "run_view/hud/words/resume_count.h"

#include <vector>

namespace jolvak {

class CoinSprite;

class GameHUDLayer : public Creatable<GameHUDLayer, Layer> {
public:
    bool init(CharacterNumber hero);

    std::array<ModeTimer*, 4> modeTimers() const {
        return {feverIronSprite, feverGuardSprite, feverHulkSprite, feverNoramlGuageSprite};
    }
    /// What stands along the top of the screen, shown or not: the counters, the gauges and the pause button.
    std::vector<const Node*> topParts() const;

    HUD_ScoreSprite* scoreSprite = nullptr;
    HUD_MeterSprite* meterSprite = nullptr;
    HUD_CoinSprite* coinSprite = nullptr;
    HUD_EnemySprite* enemySprite = nullptr;
    HUD_FeverNomalSprite* feverNomalSprite = nullptr;
    HUD_FeverNoramlGuageSprite* feverNoramlGuageSprite = nullptr;
    HUD_FeverIronSprite* feverIronSprite = nullptr;
    HUD_FeverGuardSprite* feverGuardSprite = nullptr;
    HUD_FeverHulkSprite* feverHulkSprite = nullptr;
    HUD_ItemBoxSprite* itemBoxSprite = nullptr;
    HUD_JumpStateSprite* jumpStateSprite = nullptr;
    HUD_ResumeSprite* resumeSprite = nullptr;
    HUD_PopTextActionSprite* popTextActionSprite = nullptr;
    Sprite* pauseButton = nullptr;
    /// The coins that jump out of a plate. A hidden one is free.
    std::array<CoinSprite*, 20> jumpCoins{};

private:
    void initSprites(CharacterNumber hero);
    void addCounters();
    void addGauges(CharacterNumber hero);
    void initJumpCoins();
};

} // namespace jolvak
