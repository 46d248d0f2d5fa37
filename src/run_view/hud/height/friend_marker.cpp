/*
 * Shows one `ProudUser` as a picture with two lines of text beside it. `init` creates the parts,
 * fills them through `resetProfile` and only then lays them out, while later calls of
 * `resetProfile` swap the contents and keep that layout.
 */
#include "run_view/hud/height/friend_marker.h"

#include "run_view/hud/height/proud_user.h"
#include "run_view/hud/parts.h"
#include "state/util/text.h"

namespace jolvak {

bool Hheight_ProfileSprite::init(const ProudUser* entry) {
    setDisplayFrame("game_pop_profile_bg.png");
    picture = addChild(Sprite::create());
    nameLabel = addCaption(this, "", 22, {300, 30}, HAlign::Left);
    scoreLabel = addCaption(this, "", 22, {300, 30}, HAlign::Left);
    // Has to come before the layout, which reads the width of the picture set here.
    resetProfile(entry);

    picture->setScale(entry->isPictureLoaded ? 0.5f : 0.6f);
    picture->setPosition(picture->getWidth() * 0.3f + 5, getHeight() / 2);
    nameLabel->setPosition(picture->getPosition() + Vec2{200, 14});
    scoreLabel->setPosition(picture->getPosition() + Vec2{200, -14});
    return true;
}

void Hheight_ProfileSprite::resetProfile(const ProudUser* entry) {
    entry->showPictureOn(*picture);
    nameLabel->setString(entry->nickName);
    scoreLabel->setString(StringTools::getCommaString(entry->score));
}

} // namespace jolvak
