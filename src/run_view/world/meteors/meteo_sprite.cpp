/*
 * Builds a looping meteor with its sights, verdict marks and burst as hidden children, then
 * reveals one verdict when asked. Both outcomes end in showVerdict, which clears the sights before
 * the mark rises and fades. `state` must be set before showCheck, which picks the mark from it.
 */
#include "run_view/world/meteors/meteo_sprite.h"

#include "engine/base/director.h"
#include "run_view/effects/effects.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

constexpr Vec2 kVerdictRise{0, 30};

} // namespace

bool MeteoSprite::init() {
    if (!initWithSpriteFrameName("red_meteo_01.png"))
        return false;
    runAction(act::repeatForever(act::animate(engine::frameNames("red_meteo_{:02}.png", 1, 3), 0.15f)));

    for (std::size_t index = 0; index < warningMarks.size(); ++index)
        warningMarks[index] = addMark(fmt::format("red_target_01_{:02}.png", index + 1));
    for (std::size_t index = 0; index < targetMarks.size(); ++index)
        targetMarks[index] = addMark(fmt::format("red_target_02_{:02}.png", index + 1));
    bomb = addChildAt(FX_Bomb::create(), getContentSize().centre());
    bomb->setVisible(false);
    missMark = addMark("red_check_01.png");
    farHitMark = addMark("red_check_02.png");
    nearHitMark = addMark("red_check_03.png");
    return true;
}

// The visible flag serves as the memory here: nothing clears it after the fade, so a second call
// does nothing.
void MeteoSprite::showMiss() {
    // The red mode asks in every frame while a missed meteor is far away, and the mark must rise only once.
    if (!missMark->isVisible())
        showVerdict(missMark);
}

void MeteoSprite::showCheck() {
    if (state != MeteoState::TargetedFar && state != MeteoState::TargetedNear)
        return;
    Sprite* mark = state == MeteoState::TargetedFar ? farHitMark : nearHitMark;
    // Over the burst it would not read.
    mark->setPosition(besideBurst(*mark));
    showVerdict(mark);
    // Hiding the whole node would take the burst and the mark along, as they are its children.
    setOpacity(0);
    bomb->show();
}

Sprite* MeteoSprite::addMark(std::string_view frameName) {
    Sprite* mark = addChildAt(Sprite::createWithSpriteFrameName(frameName), getContentSize().centre());
    mark->setVisible(false);
    return mark;
}

// With a burst 200 high and a mark 40 high, `reach` is 120, so their edges just touch. Above, the
// mark starts there and rises away. Below, it starts 150 under the centre, and its rise of 30 ends
// at 120, still clear of the burst.
Vec2 MeteoSprite::besideBurst(const Sprite& mark) const {
    const Vec2 centre = getContentSize().centre();
    const Vec2 reach{0, (bomb->getHeight() + mark.getHeight()) / 2};
    const float riseTop = convertToWorldSpace(centre + reach + kVerdictRise + Vec2{0, mark.getHeight() / 2}).y;
    return riseTop <= engine::winSize().height ? centre + reach : centre - reach - kVerdictRise;
}

void MeteoSprite::showVerdict(Sprite* mark) {
    for (const auto& sights : {warningMarks, targetMarks})
        for (Sprite* sight : sights)
            sight->setVisible(false);
    mark->setVisible(true);
    mark->runAction(act::sequence({act::moveBy(0.2f, kVerdictRise), act::fadeOut(0.1f)}));
}

} // namespace jolvak
