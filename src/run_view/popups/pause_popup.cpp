/*
 * Lays out the pause pictures round the window's centre and shows each switch by swapping two
 * words in one place. It handles no touches and keeps no settings.
 */
#include "run_view/popups/pause_popup.h"

#include "run_view/hud/parts.h"

namespace jolvak {

bool Pop_PauseSprite::init() {
    const Vec2 centre = winCentre();
    const Vec2 buttonRow =
        addPicture(this, "game_ui_pop_stop_bg.png", centre + Vec2{0, 30})->getPosition() - Vec2{0, 232};
    quitButton = addPicture(this, "game_ui_pop_btn_03.png", buttonRow);
    // Each button moves out by half its own width plus 5, which leaves 10 points between them.
    quitButton->moveBy({-quitButton->getWidth() / 2 - 5, 0});
    resumeButton = addPicture(this, "game_ui_pop_btn_04.png", buttonRow);
    resumeButton->moveBy({resumeButton->getWidth() / 2 + 5, 0});

    // Both switches start out as off, so the caller has to pass in the real settings through
    // showMusicOn and showEffectOn.
    musicOffText = addPicture(this, "game_ui_pop_txt_off.png", centre + Vec2{131, 42});
    musicOnText = addHiddenPicture(this, "game_ui_pop_txt_on.png", musicOffText->getPosition());
    effectOffText = addPicture(this, "game_ui_pop_txt_off.png", centre + Vec2{131, -43});
    effectOnText = addHiddenPicture(this, "game_ui_pop_txt_on.png", effectOffText->getPosition());
    return true;
}

void Pop_PauseSprite::showMusicOn(bool on) {
    musicOnText->setVisible(on);
    musicOffText->setVisible(!on);
}

void Pop_PauseSprite::showEffectOn(bool on) {
    effectOnText->setVisible(on);
    effectOffText->setVisible(!on);
}

} // namespace jolvak
