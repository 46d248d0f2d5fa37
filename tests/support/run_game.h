// A logged-in game that goes straight into runs, with a view of the run's parts.
#pragma once

#include "run/game_command_layer.h"
#include "run/game_scene.h"
#include "run/run_parts.h"
#include "tests/support/game.h"
#include "tests/support/run_bot.h"

namespace rig {

class RunGame : public Game {
public:
    using Game::Game;

    /// Logs in with these items and starts a single run.
    void start(const std::map<int, int>& items = {}, Player player = Player::Seasoned);
    /// Each starts a run for a player who is logged in.
    void startSingle();
    void startTrial(int heroCode);
    void startFromPartner(int floor, int metres);

    /// Starts a single run, misses every jump of it, and comes back to the lobby.
    void loseARun();

    bool isInRun() const { return dynamic_cast<jolvak::GameScene*>(&scene()) != nullptr; }
    jolvak::GameScene& runScene() const { return dynamic_cast<jolvak::GameScene&>(scene()); }
    jolvak::RunParts& parts() const { return runScene().gameCommandLayer->parts(); }
    const jolvak::RunLayers& layers() const { return parts().stage.layers; }

    jolvak::GameState state() const { return parts().flow.state(); }
    jolvak::GameMode mode() const { return parts().flow.mode(); }
    jolvak::MoveState move() const { return parts().motion.state(); }
    const jolvak::RunCounters& counters() const { return parts().stage.score.counters(); }
    int floor() const { return parts().stage.world.floor(); }
    float life() const { return layers().hud.enemySprite->getLife(); }
    bool hasItem(jolvak::InGameItemType item) const { return layers().hud.itemBoxSprite->isInItemBox(item); }

    /// What is wrong with the plates around a hero who is about to jump; empty when they match the queue.
    std::string plateFault() const;

    // Short cuts to what would take a minute of play.

    void setLife(float value) const { layers().hud.enemySprite->editLife(value - life()); }
    /// Changes the rules, but not the look, of the plate after the hero's.
    void setNextPlate(jolvak::PlateOption option, jolvak::PlateLimit limit = jolvak::PlateLimit::None) const;

    RunBot bot{*this};

private:
    void enterRun();
};

} // namespace rig
