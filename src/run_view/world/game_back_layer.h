// The bottom layer of a run: scenery, plates, check zones and the pursuer. The world moves; the camera never does.
#pragma once

#include "engine/nodes/layer.h"
#include "run_view/world/plates/plate_kinds.h"
#include "run_view/world/pursuer_step.h"
#include "run_view/world/scenery/floor_scenery.h"

#include <optional>

namespace jolvak {

class DosaSmallSprite;
class DosaSprite;
class MagicZoneSprite;
class PlateSprite;
struct GameData;

/// Whether the run takes up a couple race where the partner left it.
bool startsFromPartner(const GameData& setUp);
/// 1, or the partner's floor, kept within 1 to 4.
int startingFloor(const GameData& setUp);

class GameBackLayer : public Creatable<GameBackLayer, Layer> {
public:
    /// Where the two pursuers wait, off the screen.
    static constexpr Vec2 kPursuerPark{-330, 70};
    static constexpr Vec2 kFarPursuerPark{-330, 464};

    /// Where the hero and the first plate start.
    static Vec2 startPoint();

    /// Shows the starting floor of the prepared run.
    bool init(int stageSetNumber);

    /// At `offset` from the plate laid last; the first of all lies at the start point.
    void createPlate(int floor, Vec2 offset, PlateType type, PlateOption option, PlateLimit limit);
    /// Does nothing unless there are no plates.
    void createPlateWithPosition(int floor, Vec2 point, PlateType type, PlateOption option, PlateLimit limit);
    /// The plate at `currentPlateIndex`, or the nearest one to it; null only when there are no plates.
    PlateSprite* currentPlate() const;
    /// The plate after the current one, or null.
    PlateSprite* nextPlate() const;

    // Negative amounts move the world down and to the left, as the hero climbs and advances.
    void scrollVirtical(float dy);
    void scrollHorizen(float dx);
    void correctionVirtical();

    // The floor change: the next floor comes down from `y` and takes the place of this one. During it
    // `changeFloorVirtical` replaces `scrollVirtical`, while `changeFloorHorizen` goes with `scrollHorizen`.
    // With no change under way they only do what is left of that.
    void addFloor(int floor, float y);
    void changeFloorVirtical(float dy);
    void changeFloorHorizen(float dx);
    void changeFloorComplete();
    bool isChangingFloor() const { return nextScenery.has_value(); }

    const FloorScenery& getScenery() const { return scenery; }

    /// Of the hero's plate among the children of `plateBatch`. Falls as plates leave the screen, also below 0.
    int currentPlateIndex = 0;
    /// The step of the chase whose animation was started last. While he falls or holds, he is left behind.
    PursuerStep pursuerShownStep = PursuerStep::Charm;

    SpriteBatchNode* plateBatch = nullptr;
    MagicZoneSprite* checkZone = nullptr;
    /// Stays where a tap was judged.
    MagicZoneSprite* judgedCheckZone = nullptr;
    DosaSprite* pursuer = nullptr;
    DosaSmallSprite* farPursuer = nullptr;
    Sprite* endingHeroFigure = nullptr;
    Sprite* dimScreen = nullptr;

protected:
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    void initBatchNodes();
    void initSprites();
    void removePassedPlates();
    void leavePursuerBehind(float dx);
    void hideCoveredScenery();
    static void reachBelowTheWindow(FloorScenery& floor);

    int stageSet = 1;
    SpriteBatchNode* backBatch = nullptr;
    SpriteBatchNode* commonBatch = nullptr;
    FloorScenery scenery;
    std::optional<FloorScenery> nextScenery;
    /// The next floor's sky has come all the way down.
    bool isNextFloorSettled = false;
};

} // namespace jolvak
