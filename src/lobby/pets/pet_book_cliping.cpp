/*
 * Fills the clipped list with a row per family and handles touch: dragging, coasting, springing
 * back and picking a pet. All figures hang under one node, and scrolling moves that node up from 0
 * to scrollRange. A touch that begins inside the list starts the per-frame update, which times the
 * touch while it lasts and then moves the list until it comes to rest. Taps and outside calls
 * alike select through ChangePetInfo, so the marker and the callback stay in step.
 */
#include "lobby/pets/pet_book_cliping.h"

#include "lobby/pets/pet_poto_sprite.h"
#include "lobby/pets/pet_rules.h"
#include "state/items/catalogues.h"
#include "ui/layout.h"
#include "ui/lobby.h"
#include "ui/sound_play.h"

#include <algorithm>
#include <cmath>

namespace jolvak {
namespace {

constexpr float kTopMargin = 8;
constexpr float kBottomMargin = 6;
constexpr float kDragThreshold = 5;
constexpr float kFlickTime = 0.2f;
constexpr float kCoastGain = 10;
constexpr float kSpringTime = 0.2f;

} // namespace

bool PetBookCliping::init(Rect clip, std::function<void(int)> onPet) {
    clipRect = clip;
    onPetSelected = std::move(onPet);
    setLocalClipRect(clip);
    rows = addChild(Node::create());
    selectionMarker = rows->addChild(PetMarker::create());

    float top = clip.maxY() - kTopMargin;
    for (int family = 1; family <= kPetFamilies; ++family) {
        const float height = addRow(family, top)->getHeight();
        // The last row's value stands: how far its lower edge, with the margin, lies below the
        // clip. With a clip from 0 to 474 and four rows 150 high, the last ends at -156.5 and the
        // range is 162.5. A list that fits gets 0.
        scrollRange = std::max(clip.minY() + kBottomMargin - (top - height), 0.0f);
        top -= 1.05f * height;
    }
    return true;
}

Sprite* PetBookCliping::addRow(int family, float top) {
    Sprite* bar = addPicture(rows, "petbook_ui_bar_01.png", {clipRect.centre().x, top}, -1);
    const Size size = bar->getContentSize();
    bar->setAnchorPoint({0.5f, 1});
    // Even rows get an invisible bar, which makes the stripes; it still serves for the layout.
    bar->setOpacity(family % 2 == 1 ? engine::kOpaque : 0);

    Sprite* tag = addPicture(bar, "petbook_ui_nametack.png", size.at(0.5f, 1) - Vec2(0, 1));
    tag->setAnchorPoint({0.5f, 1});
    addLabel(tag, familyName(family), 0.7f * tag->getHeight(), tag->getContentSize().centre());

    for (VeltraPetObjDTO* pet : catalogues().petObjList) {
        if (pet->nPetGroup != family)
            continue;
        // Spreads the grades evenly, from -0.4 of the bar's width for grade 1 to 0.4 for the
        // highest. The cast keeps the division from being cut to whole numbers.
        const float across = 0.8f * static_cast<float>(pet->nPetGrade - 1) / (kPetGrades - 1) - 0.4f;
        const Vec2 place = bar->getPosition() + size.at(across, -0.5f) - Vec2(0, 5);
        PetPotoSprite* figure = rows->addChildAt(PetPotoSprite::create(), place);
        figure->setPetInfo(pet);
        allFigures.push_back(figure);
        addText(rows, isSecret(*pet) ? "???" : catalogues().itemName(pet->code()), 0.12f * figure->getHeight(),
                place - figure->getContentSize().at(0, 0.5f), {.anchor = {0.5f, 0.15f}});
    }
    return bar;
}

void PetBookCliping::ChangePetInfo(int code) {
    const auto figure = std::ranges::find(allFigures, code, &PetPotoSprite::getPetNum);
    if (figure == allFigures.end())
        return;
    onPetSelected(code);
    selectionMarker->mark(**figure);
}

void PetBookCliping::scrollNode(float dy) {
    rows->moveBy({0, dy});
}

void PetBookCliping::update(float dt) {
    if (touchStartY) {
        holdTime += dt;
        return;
    }
    scrollNode(coastSpeed * dt * kCoastGain);
    // The clamp takes off at most 1 a frame and the exact remainder at the end, 0.4 from 0.4 for
    // example, so the speed truly reaches 0 and the test below can succeed.
    coastSpeed -= std::clamp(coastSpeed, -1.0f, 1.0f);
    // springBack comes first so that it also runs on the last frame of a coast. Once its action
    // has started, updates must stop or they would move the list against it.
    if (springBack() || coastSpeed == 0)
        autoScrollComplete();
}

bool PetBookCliping::springBack() {
    const float rest = std::clamp(rows->getPositionY(), 0.0f, scrollRange);
    if (rest == rows->getPositionY())
        return false;
    rows->runAction(act::moveTo(kSpringTime, {0, rest}));
    return true;
}

void PetBookCliping::ccTouchesBegan(const Touch& touch) {
    if (!clipRect.contains(convertToNodeSpace(touch.location)))
        return;
    touchStartY = touch.location.y;
    hasMoved = false;
    holdTime = 0;
    // Stops a spring-back in progress, which would pull the list from under the finger.
    rows->stopAllActions();
    scheduleUpdate();
}

void PetBookCliping::ccTouchesMoved(const Touch& touch) {
    const float dy = touch.location.y - touch.previousLocation.y;
    // The threshold applies to the step between two events. A step of 4 neither scrolls nor keeps
    // the touch from counting as a tap.
    if (touchStartY && std::abs(dy) > kDragThreshold) {
        hasMoved = true;
        scrollNode(dy);
    }
}

void PetBookCliping::ccTouchesEnded(const Touch& touch) {
    if (!touchStartY)
        return;
    // Reads the start and clears it in one go, which also lets update pass from timing the touch
    // to coasting.
    const float dragDistance = touch.location.y - *std::exchange(touchStartY, std::nullopt);
    coastSpeed = holdTime < kFlickTime ? dragDistance : 0;
    if (!hasMoved && clipRect.contains(convertToNodeSpace(touch.location)))
        selectAt(touch.location);
}

void PetBookCliping::selectAt(Vec2 point) {
    for (const PetPotoSprite* figure : allFigures) {
        // World boxes follow the scrolled rows. Figures scrolled out of sight cannot be picked, as
        // the caller has checked that the point lies in the clip.
        if (figure->worldBoundingBox().contains(point)) {
            lobby().setIsTouch();
            ChangePetInfo(figure->getPetNum());
            playEffect("sound/jump_05.wav");
        }
    }
}

} // namespace jolvak
