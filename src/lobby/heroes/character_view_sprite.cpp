/*
 * Turns four pictures round a flat ellipse, so that heroes seem to circle on a stage. The array of
 * figures is indexed by place, with the hidden one at the back. changeHero sets a target and
 * starts update, which moves the figures by the distance travelled. At each place passed, the
 * array is rotated to match the new places and the back figure gets the next hero, until the
 * target is in front and setHeroID puts everything at rest.
 */
#include "lobby/heroes/character_view_sprite.h"

#include "lobby/heroes/hero_rules.h"
#include "state/items/inventory.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

#include <algorithm>
#include <cmath>

namespace jolvak {
namespace {

constexpr float kRadiusX = 100;
constexpr float kRadiusY = 20;
constexpr float kSpeed = 400;

/// The way round the ellipse is measured across only: from the left end over the front, and back behind.
Vec2 pointOnEllipse(float way) {
    constexpr float kLap = 4 * kRadiusX;
    // Left, Front, Right and Back lie at 0, 100, 200 and 300 of a 400 lap. Adding a lap first
    // handles negative values: -50 becomes 350, which is x = -50 on the far side.
    way = std::fmod(way + kLap, kLap);
    const bool inFront = way <= kLap / 2;
    const float x = (inFront ? way : kLap - way) - kRadiusX;
    const float y = kRadiusY / kRadiusX * std::sqrt(std::max(kRadiusX * kRadiusX - x * x, 0.0f));
    return {x, inFront ? -y : y};
}

} // namespace

void CharacterViewSprite::Figure::show(int hero) const {
    picture->setDisplayFrame(heroFrame(hero));
    picture->setVisible(true);
    lock->setPosition(picture->getContentSize().at(0.6f, 0.4f));
    lock->setVisible(inventory().count(hero) <= 0);
}

bool CharacterViewSprite::init(int hero) {
    setContentSize({0.4f * winSize().width, 0.4f * winSize().height});
    for (Figure& figure : figures) {
        figure.picture = addChild(Sprite::create());
        figure.picture->setCascadeColorEnabled(true);
        figure.lock = addPicture(figure.picture, "character_ui_map_lock.png", {});
    }
    setHeroID(hero);
    return true;
}

void CharacterViewSprite::setHeroID(int hero) {
    unscheduleUpdate();
    frontHero = targetHero = heroAfter(hero, 0);
    travelled = 0;
    for (const Place place : {Left, Front, Right})
        figures[place].show(heroAfter(frontHero, place - Front));
    figures[Back].picture->setVisible(false);
    placeFigures();
}

void CharacterViewSprite::changeHero(bool right, int hero) {
    // Ends a turn that is still running by jumping to its target, so the new turn starts from
    // rest.
    setHeroID(targetHero);
    targetHero = heroAfter(hero, 0);
    if (targetHero == frontHero)
        return;
    direction = right ? 1 : -1;
    bringOnBackFigure();
    scheduleUpdate();
}

void CharacterViewSprite::buyHero() {
    figures[Front].lock->setVisible(false);
}

void CharacterViewSprite::update(float dt) {
    // A place takes a quarter of a second, and a slow frame may pass several: 0.6 seconds gives
    // 240, so two places and 40 left over.
    for (travelled += kSpeed * dt; travelled >= kRadiusX; travelled -= kRadiusX) {
        frontHero = heroAfter(frontHero, direction);
        std::rotate(figures.begin(), direction > 0 ? figures.begin() + 1 : figures.end() - 1, figures.end());
        if (frontHero == targetHero) {
            setHeroID(targetHero);
            return;
        }
        bringOnBackFigure();
    }
    placeFigures();
}

void CharacterViewSprite::bringOnBackFigure() {
    // Two steps on, because this figure becomes the new front hero's neighbour after the next
    // place.
    figures[Back].show(heroAfter(frontHero, 2 * direction));
}

void CharacterViewSprite::placeFigures() {
    for (int place = Left; place < PlaceCount; ++place) {
        const Vec2 offset =
            pointOnEllipse(static_cast<float>(place) * kRadiusX - static_cast<float>(direction) * travelled);
        // Gives 1 at the front, 0.5 at the sides and 0 at the back, where the picture shrinks to
        // nothing.
        const float nearness = std::clamp((kRadiusY - offset.y) / (2 * kRadiusY), 0.0f, 1.0f);
        const auto light = static_cast<std::uint8_t>(255 * nearness);

        Sprite* picture = figures[place].picture;
        picture->setPosition(getContentSize().centre() + offset);
        picture->setScale(nearness);
        picture->setColor({light, light, light});
        picture->setZOrder(static_cast<int>(kRadiusY - offset.y));
    }
}

} // namespace jolvak
