// The scenery of one floor: two skies, and four rows of tiles that scroll more slowly the farther away they are.
#pragma once

#include "run_view/world/scenery/back_layer_sprites.h"
#include "state/engine_names.h"

#include <array>
#include <optional>

namespace jolvak {

/// Moves sprites that a batch owns.
class FloorScenery {
public:
    using TileRow = std::array<BackLayerSprite*, 3>;

    /// In the batch's coordinates, what the ground hides of all that is drawn before it: everything below `top`
    /// between `left` and `right`, as far down as the window goes.
    struct GroundCover {
        float left = 0;
        float right = 0;
        float top = 0;
    };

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
    /// The ground goes on down by `depth`, past the foot of its picture.
    void reachDown(float depth);
    void groundSkies();

    void fadeIn();
    /// All that would show in front of another floor's sky, but for the ground.
    void fadeOutDistance();
    void remove();

    /// None while the ground fades, or does not reach below `windowBottom`.
    std::optional<GroundCover> groundCover(float windowBottom) const;
    /// Leaves out of the skies and the distant rows what lies behind `cover`; with none, they show whole.
    void hideBehind(const std::optional<GroundCover>& cover);
    /// Leaves out of this sky what the opaque sky of `front`, drawn after it, hides.
    void hideSkyBehind(const FloorScenery& front);

    BackLayerSprite* layer6 = nullptr;
    BackLayerSprite* layer5 = nullptr;
    /// Layers 1 to 4.
    std::array<TileRow, 4> tiles{};

private:
    template <class Visit>
    void forEachTile(Visit visit);
    template <class Visit>
    void forEachSprite(Visit visit);
};

} // namespace jolvak
