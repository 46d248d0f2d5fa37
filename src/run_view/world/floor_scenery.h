// The scenery of one floor: two skies, and four rows of tiles that scroll more slowly the farther away they are.
#pragma once

#include "state/engine_names.h"

#include <array>

namespace jolvak {

/// Moves sprites that a batch owns.
class FloorScenery {
public:
    using TileRow = std::array<Sprite*, 3>;

    FloorScenery() = default;
    /// Adds the sprites to `batch`. `tileOrigin` is where each row's second tile ends; its y is the ground line.
    FloorScenery(Node& batch, int stageSet, int floor, Vec2 tileOrigin);

    /// Tiles that have left on the left come round again.
    void scrollAcross(float dx);
    /// With parallax; no tile rises above the ground line.
    void scrollUp(float dy);
    /// With parallax, the tiles alone and with no limit.
    void moveTiles(float dy);
    /// The whole floor as one picture, but the sky stays in the window: the next one fades in over it.
    void slide(float dy);
    void groundTiles();
    void groundSkies();

    void fadeIn();
    /// All that would show in front of another floor's sky, but for the ground.
    void fadeOutDistance();
    void remove();

    Sprite* layer6 = nullptr;
    Sprite* layer5 = nullptr;
    /// Layers 1 to 4.
    std::array<TileRow, 4> tiles{};

private:
    template <class Visit>
    void forEachTile(Visit visit);
    template <class Visit>
    void forEachSprite(Visit visit);
};

} // namespace jolvak
