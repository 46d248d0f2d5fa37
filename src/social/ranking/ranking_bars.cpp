/*
 * Supplies the parts from which ranking bars are put together, and assembles the whole bar for a
 * couple. Most sizes and places are fractions of the bar's own size, while widths are capped in
 * fixed units so that long names and large scores shrink instead of overlapping their neighbours.
 */
#include "social/ranking/ranking_bars.h"

#include "social/players.h"
#include "state/records/player.h"
#include "ui/layout.h"
#include "ui/text/digit_numbers.h"
#include "ui/text/frame_names.h"

#include <fmt/core.h>

namespace jolvak {

float barHeight(std::string_view frameName) {
    // Makes a sprite just to measure the frame; it is never added to a parent.
    return Sprite::createWithSpriteFrameName(frameName)->getHeight();
}

Node* addRankNumber(Node* bar, int rank, float x) {
    auto* number = bar->addChildAt(FontMainRankingNumber::create(), {x, bar->getHeight() / 2});
    number->ViewNumberSprite(0, rank);
    shrinkToWidth(number, 60);
    return number;
}

void addMedal(Node* bar, int place, float x) {
    // The place is padded to two digits, so 2 picks `main_ui_rank_medal_02.png`. Callers keep it
    // within `kMedalPlaces`.
    addPicture(bar, fmt::format("main_ui_rank_medal_{:02}.png", place), {x, bar->getHeight()})
        ->setAnchorPoint({0.5f, 1});
}

void addNameAndScore(Node* bar, std::string_view name, int score, float pictureX) {
    const float height = bar->getHeight();
    const Vec2 namePlace(pictureX + 40, 0.75f * height);
    shrinkToWidth(addText(bar, name, 0.28f * height, namePlace, {.anchor = kAnchorLeft, .z = 3}), 135);
    const TextStyle figures{.font = font::kScore, .anchor = kAnchorRight};
    // The right edge is fixed at 293 and the text grows leftwards, to 293 - 125 = 168 at most.
    shrinkToWidth(addNumber(bar, score, 0.3f * height, {293, height / 3}, figures), 125);
}

Sprite* createCoupleList(const CoupleRankingDTO& pair, int place) {
    Sprite* bar = Sprite::createWithSpriteFrameName(kCoupleBarFrame);
    const Size size = bar->getContentSize();
    const Vec2 centre = size.centre();

    addRankNumber(bar, place, 0.07f * size.width);
    addProfilePicture(bar, 1, centre + Vec2(-110, 24));
    const Sprite* second = addProfilePicture(bar, 1, centre + Vec2(-160, 14));
    // The medal follows the left one of the two pictures. On a bar 400 wide, that picture is at
    // 200 - 160 = 40 and the medal at 40 - 12 = 28.
    if (place <= kMedalPlaces)
        addMedal(bar, place, second->getPositionX() - 0.03f * size.width);

    const auto addName = [&](std::string_view name, float up) {
        const Vec2 namePlace(centre.x - 20, up * size.height);
        shrinkToWidth(addText(bar, name, 0.18f * size.height, namePlace, {.anchor = kAnchorLeft, .z = 2}), 130);
    };
    addName(pair.strFirstName, 0.8f);
    addName(pair.strSecondName, 0.53f);

    addPicture(bar, heroRankFrame(pair.nCoupleValue2), centre + Vec2(148, 20));
    addPicture(bar, heroRankFrame(pair.nCoupleValue3), centre + Vec2(212, 20));
    addNumber(bar, pair.nScore, 0.2f * size.height, size.at(0.75f, 0.21f), {.font = font::kScore});
    // The bar has no parent yet; the caller has to add it.
    return bar;
}

} // namespace jolvak
