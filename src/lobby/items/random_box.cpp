/*
 * Plays a box opening as one chain of actions: the frames, a burst of dust, a pause, then a notice
 * with the prize. The prize code must be set before the chain ends, as it is read only then.
 */
#include "lobby/items/random_box.h"

#include "engine/nodes/particle_system.h"
#include "ui/layout.h"
#include "ui/lobby.h"
#include "ui/sound_play.h"

namespace jolvak {

bool RandomBox::init() {
    LayerColor::init({0, 0, 0, 200});
    setVisible(false);
    box = addPicture(this, "game_ui_giftbox_01.png", winCentre());
    box->setScale(2);
    opening = act::animate(engine::frameNames("game_ui_giftbox_{:02}.png", 1, 12), 0.06f);
    return true;
}

void RandomBox::showOpen() {
    playEffect("sound/box_appear.mp3");
    // Drops an unfinished chain and its dust, so the opening can start again midway.
    box->stopAllActions();
    HideItemParticle();
    box->runAction(act::sequence({
        act::show(),
        opening,
        act::call([this] { showItemParticle(); }),
        act::hide(),
        act::delay(0.5f),
        act::call([this] { HideItemParticle(); }),
        act::call([this] { showOpenComplete(); }),
    }));
}

void RandomBox::showItemParticle() {
    dust = addChildAt(ParticleSystem::create("Images/item_box_dust.plist"), winCentre());
    playEffect("sound/bomb.mp3");
}

void RandomBox::HideItemParticle() {
    // Clears the pointer while removing the node, so that a later call cannot reach the old burst.
    removeChild(std::exchange(dust, nullptr));
}

void RandomBox::showOpenComplete() {
    setVisible(false);
    lobby().callAlarmPopUp(Notice::RandomBoxPrize, prizeCode);
}

} // namespace jolvak
