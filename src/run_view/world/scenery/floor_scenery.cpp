/*
 * Builds one floor's background from sprites that a batch owns, then moves, fades and trims them
 * through the stored pointers. Row 0 of the tiles is the ground and scrolls at full speed.
 * Movement goes through forEachTile, which pairs each row with its parallax, or through
 * forEachSprite, which takes in the skies too. What the ground covers is worked out by groundCover
 * and left out by hideBehind, then hideSkyBehind. A default-constructed object has null sky
 * pointers and tiles, so only one built on a batch may be moved or faded.
 */
#include "run_view/world/scenery/floor_scenery.h"

#include "engine/base/director.h"
#include "run_view/world/scenery/back_layer_sprites.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr std::array kTileParallax{1.0f, 0.3f, 0.15f, 0.05f};
constexpr float kLayer5Parallax = 0.03f;
/// Neighbours overlap by this much, so that rounding opens no gap between them.
constexpr float kTileOverlap = 1;
constexpr float kFadeTime = 0.3f;
/// Any lower, and the sky's upper edge would come into the widest view.
constexpr float kLowestSky = -330;
/// How far what is hidden still reaches under what hides it, against rounding at the cut.
constexpr float kHiddenOverlap = 4;

template <class Tile>
FloorScenery::TileRow addRow(Node& batch, int stageSet, int floor, Vec2 origin, int z) {
    FloorScenery::TileRow row{};
    float place = 0;
    for (BackLayerSprite*& tile : row) {
        tile = Tile::create(stageSet, floor);
        const float width = tile->getWidth();
        // With a width of 1000 the three tiles go to origin.x - 1000, origin.x - 1 and origin.x +
        // 998, so they stand 999 apart.
        batch.addChildAt(tile, origin + Vec2{(width - kTileOverlap) * place++ - width, 0}, z);
    }
    return row;
}

void recycle(const FloorScenery::TileRow& row) {
    // The row is a ring: the tile before the first is the last. While scrolling left, the
    // predecessor of the leftmost tile is the rightmost, so a tile that goes round lands behind
    // it. With a width of 1000 this happens below x = -600.
    const Sprite* neighbour = row.back();
    for (Sprite* tile : row) {
        if (tile->getPositionX() < -(tile->getWidth() / 2 + 100))
            tile->setPosition(neighbour->getPosition() + Vec2{tile->getWidth() - kTileOverlap, 0});
        neighbour = tile;
    }
}

} // namespace

template <class Visit>
void FloorScenery::forEachTile(Visit visit) {
    for (std::size_t layer = 0; layer < tiles.size(); ++layer)
        for (Sprite* tile : tiles[layer])
            visit(*tile, kTileParallax[layer]);
}

template <class Visit>
void FloorScenery::forEachSprite(Visit visit) {
    visit(*layer6);
    visit(*layer5);
    forEachTile([&](Sprite& tile, float) { visit(tile); });
}

FloorScenery::FloorScenery(Node& batch, int stageSet, int floor, Vec2 tileOrigin) {
    const Vec2 skyOrigin{engine::winCentre().x, tileOrigin.y};
    layer6 = batch.addChildAt(Back_Layer6_Sprite::create(stageSet, floor), skyOrigin, 0);
    layer5 = batch.addChildAt(Back_Layer5_Sprite::create(stageSet, floor), skyOrigin, 1);
    tiles = {addRow<Back_Layer1_Sprite>(batch, stageSet, floor, tileOrigin, 5),
             addRow<Back_Layer2_Sprite>(batch, stageSet, floor, tileOrigin, 4),
             addRow<Back_Layer3_Sprite>(batch, stageSet, floor, tileOrigin, 3),
             addRow<Back_Layer4_Sprite>(batch, stageSet, floor, tileOrigin, 2)};
}

void FloorScenery::scrollAcross(float dx) {
    for (const TileRow& row : tiles)
        recycle(row);
    forEachTile([dx](Sprite& tile, float parallax) { tile.moveBy({dx * parallax, 0}); });
}

void FloorScenery::scrollUp(float dy) {
    moveTiles(dy);
    forEachTile([](Sprite& tile, float) { tile.setPositionY(std::min(tile.getPositionY(), 0.0f)); });
    layer5->moveBy({0, dy * kLayer5Parallax});
}

void FloorScenery::moveTiles(float dy) {
    forEachTile([dy](Sprite& tile, float parallax) { tile.moveBy({0, dy * parallax}); });
}

void FloorScenery::slide(float dy) {
    forEachSprite([dy](Sprite& sprite) { sprite.moveBy({0, dy}); });
    // The back sky alone is held: from -300, a slide of -50 would bring it to -350, and it stops
    // at -330.
    layer6->setPositionY(std::max(layer6->getPositionY(), kLowestSky));
}

void FloorScenery::groundTiles() {
    forEachTile([](Sprite& tile, float) { tile.setPositionY(0); });
}

void FloorScenery::reachDown(float depth) {
    for (BackLayerSprite* tile : tiles[0])
        tile->reachDown(depth);
}

void FloorScenery::groundSkies() {
    layer6->setPositionY(0);
    layer5->setPositionY(0);
}

void FloorScenery::fadeIn() {
    forEachSprite([](Sprite& sprite) {
        sprite.setOpacity(0);
        sprite.runAction(act::fadeIn(kFadeTime));
    });
}

void FloorScenery::fadeOutDistance() {
    const Action vanish = act::sequence({act::fadeOut(kFadeTime), act::hide()});
    // The sky stays whole until the one in front of it is opaque.
    layer6->runAction(act::sequence({act::delay(kFadeTime), act::hide()}));
    layer5->runAction(vanish);
    for (std::size_t layer = 1; layer < tiles.size(); ++layer)
        for (Sprite* tile : tiles[layer])
            tile->runAction(vanish);
}

std::optional<FloorScenery::GroundCover> FloorScenery::groundCover(float windowBottom) const {
    std::array<Rect, std::tuple_size_v<TileRow>> boxes{};
    float top = Band::kEndless;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::optional<Band> rows = tiles[0][i]->solidRows();
        // The footing carries the ground on below its picture: solid rows that end at -300 with a
        // depth of 50 reach -350, which covers a window bottom at -320.
        if (!rows || rows->low - tiles[0][i]->footingDepth() > windowBottom)
            return std::nullopt;
        boxes[i] = tiles[0][i]->pictureBox();
        // The lowest of the upper edges counts, since above it at least one tile no longer hides
        // anything.
        top = std::min(top, rows->high);
    }
    // Recycling changes which tile is leftmost, so the boxes are put in order before neighbours
    // are compared. A gap between two of them means no cover at all.
    std::ranges::sort(boxes, {}, &Rect::minX);
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        if (boxes[i].minX() > boxes[i - 1].maxX())
            return std::nullopt;
    }
    return GroundCover{boxes.front().minX(), std::ranges::max(boxes, {}, &Rect::maxX).maxX(), top};
}

void FloorScenery::hideBehind(const std::optional<GroundCover>& cover) {
    const auto hide = [&](BackLayerSprite& sprite) {
        const Rect box = sprite.pictureBox();
        // A sprite that sticks out on either side shows whole, since a band cuts by height only
        // and would also cut the part beside the cover. With a top of 200, a covered sprite shows
        // from 196 up.
        if (cover && box.minX() >= cover->left && box.maxX() <= cover->right)
            sprite.showOnly({cover->top - kHiddenOverlap, Band::kEndless});
        else
            sprite.showAll();
    };
    hide(*layer6);
    hide(*layer5);
    for (std::size_t layer = 1; layer < tiles.size(); ++layer)
        for (BackLayerSprite* tile : tiles[layer])
            hide(*tile);
}

void FloorScenery::hideSkyBehind(const FloorScenery& front) {
    const BackLayerSprite& sky = *front.layer6;
    const Rect hiding = sky.pictureBox();
    const Rect hidden = layer6->pictureBox();
    if (sky.isVisible() && sky.getOpacity() == engine::kOpaque && hiding.minX() <= hidden.minX() &&
        hiding.maxX() >= hidden.maxX()) {
        // Keeps the low edge that hideBehind set and replaces only the high one. hideBehind must
        // run first, as it sets the whole band anew with no upper limit.
        layer6->showOnly({layer6->shownBand().low, hiding.minY() + kHiddenOverlap});
    }
}

void FloorScenery::remove() {
    forEachSprite([](Sprite& sprite) { sprite.removeFromParent(); });
}

} // namespace jolvak
