#include "run_view/world/plates/magic_zone_sprite.h"

#include "engine/base/log.h"
#include "run_view/run_units.h"

#include <fmt/core.h>

#include <algorithm>

namespace jolvak {
namespace {

constexpr float kSmallestMark = 0.5f;

/// A mark that is still far too large stays faint, and gains strength as it closes in.
std::uint8_t opacityAt(float relativeSize) {
    return static_cast<std::uint8_t>(engine::kOpaque * std::clamp(1.75f - relativeSize / 2, 0.3f, 1.0f));
}

} // namespace

bool MagicZoneSprite::init(CharacterNumber heroNumber) {
    if (!initWithSpriteFrameName("Ui_game_magic_wall.png"))
        return false;
    setAnchorPoint({112 / getWidth(), 0});
    zoneImage = addChild(Sprite::create());
    markImage = addChild(Sprite::create());
    markImage->setCascadeOpacityEnabled(true);
    showPictures(heroNumber, {getWidth() / 2, 78});
    // Colour does not cascade, so the edges keep theirs.
    markImage->addChildAt(Sprite::createWithSpriteFrameName("game_jolvakzone_edges.png"),
                          markImage->getContentSize().centre());
    return true;
}

void MagicZoneSprite::setMark(float zoneScale, float difference, JumpCheck judgement) {
    // A hero at the edge of the Good window makes the mark half as large again.
    const auto markScale = static_cast<float>(zoneScale * (1 + difference * 0.5 / kGoodWindow));
    zoneImage->setScale(zoneScale);
    markImage->setScale(judgement == JumpCheck::Perfect ? zoneScale : std::max(markScale, kSmallestMark));
    markImage->setOpacity(opacityAt(markScale / zoneScale));

    if (judgement == JumpCheck::Perfect)
        markImage->setColor({255, 135, 0});
    else if (judgement == JumpCheck::Good)
        markImage->setColor({80, 230, 0});
    else if (judgement == JumpCheck::Miss)
        markImage->setColor({210, 0, 0});
}

void MagicZoneSprite::changeCharacter(CharacterNumber heroNumber) {
    showPictures(heroNumber, {getWidth() / 2 + 5, 84});
    engine::log::debug("char anchor = {:f}, {:f}", markImage->getAnchorPoint().x, markImage->getAnchorPoint().y);
}

void MagicZoneSprite::showPictures(CharacterNumber heroNumber, Vec2 point) {
    zoneImage->setDisplayFrame(fmt::format("game_jolvakzone_{:02}_01.png", heroNumber));
    markImage->setDisplayFrame(fmt::format("game_jolvakzone_{:02}_02.png", heroNumber));
    zoneImage->setPosition(point);
    markImage->setPosition(point);
}

} // namespace jolvak
