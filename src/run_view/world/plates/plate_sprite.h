// One plate: the floor's block with the marks of its option and its limit. Its position is where the hero lands.
#pragma once

#include "engine/nodes/sprite.h"
#include "run_view/world/plates/plate_kinds.h"
#include "state/engine_names.h"

namespace jolvak {

enum class BoxType;

/// The box on a box plate for a `roll` of 0 to 99. Only a box better than the run's `best` is offered.
BoxType offeredBox(int roll, BoxType best);

class PlateSprite : public Creatable<PlateSprite, Sprite> {
public:
    /// `stage` is the floor, 1 to 4.
    bool init(int stage, PlateType type, PlateOption plateOption, PlateLimit limit);

    /// Sets off the plate's spring or trap.
    void showAction();
    void addedOpenBox() {}

    PlateOption option = PlateOption::None;
    BoxType boxKind{};

private:
    void addOptionMarks();
    void addLimitMark(PlateLimit limit);
    void addBadge(int number, float height);
    void addLoopingMark(const std::string& pattern, int frames, float secondsPerFrame, float lift = 0);
    void addDevice(const std::string& pattern, int frames, float seconds, Vec2 markAnchor);
    void addBomb();
    void addSpark();
    void addBox();
    Sprite* addMark(std::string_view frameName, Vec2 markAnchor, Vec2 point);

    Vec2 landingSpot;
    Sprite* actionSprite = nullptr;
    Action useAction;
};

} // namespace jolvak
