// The parts of one run, wired together. Each depends only on those above it.
#pragma once

#include "run/climb/chase/life_drain.h"
#include "run/climb/chase/pursuer_chase.h"
#include "run/climb/climb.h"
#include "run/climb/hero_motion.h"
#include "run/flow/last_chance_slot.h"
#include "run/flow/offer_shop.h"
#include "run/flow/pause_flow.h"
#include "run/flow/relay.h"
#include "run/flow/result_screen.h"
#include "run/flow/run_flow.h"
#include "run/flow/start_item_flow.h"
#include "run/flow/tutorial_flow.h"
#include "run/modes/blue_mode.h"
#include "run/modes/coin_dash.h"
#include "run/modes/green_mode.h"
#include "run/modes/item_fever.h"
#include "run/modes/red_mode.h"
#include "run/stage/run_stage.h"
#include "run_view/hud/game_hud_layer.h"

namespace jolvak {

// Builds the parts of a run around one stage and one flow, which nearly all the others are handed.
// Members are constructed in the order in which they are declared, whatever their initialisers
// mention, so a part must stand below the ones it is given. The chase therefore leads to the life
// drain, that to the hero's motion, and motion to the start items, offers and climb. Destruction
// runs the other way, so the stage goes last.
struct RunParts {
    RunParts(const RunLayers& layers, const Lineup& lineup) : stage(layers, lineup) {}

    RunStage stage;
    RunFlow flow;
    TutorialFlow tutorial{stage.layers, stage.world, flow};
    PauseFlow pause{stage.layers, flow, tutorial};

    PursuerChase pursuer{stage, flow};
    // The HUD's `enemySprite` is dereferenced during construction, so it must exist before the
    // parts are built.
    LifeDrain life{*stage.layers.hud.enemySprite, pursuer};
    HeroMotion motion{stage, flow, tutorial, life, pursuer};

    StartItemFlow startItems{stage.layers.hud, flow, motion};
    OfferShop offers{stage, flow, motion, pursuer};
    LastChanceSlot slot{stage, flow, motion};
    Relay relay{stage, flow, motion};
    ResultScreen result{stage, flow};

    Climb climb{stage, flow, life, motion, startItems, offers};
    RedMode red{stage, flow, tutorial};
    BlueMode blue{stage, flow, tutorial};
    GreenMode green{stage, flow, tutorial, motion};
    CoinDash coinDash{stage, flow, tutorial};
    ItemFever itemFever{stage, flow, tutorial};
};

} // namespace jolvak
