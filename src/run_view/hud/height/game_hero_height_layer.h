// The right edge of a run: how high the hero is, the best height so far, and the next friend to overtake.
#pragma once

#include "engine/nodes/layer.h"
#include "run_view/hud/height/proud_user.h"
#include "run_view/hud/words/label_clearance.h"

#include <deque>
#include <functional>
#include <vector>

namespace jolvak {

class HeightLabel;
class Hheight_ProfileSprite;

/// What the height tags give way to, on the screen.
struct TagObstacles {
    std::vector<engine::Rect> boxes;
    std::vector<Circle> rings;
};

class GameHeroHeightLayer : public Creatable<GameHeroHeightLayer, Layer> {
public:
    bool init();

    /// From now on the tags move off what `source` names, as near to their heights as they can.
    void keepTagsClearOf(std::function<TagObstacles()> source) { obstacles = std::move(source); }
    /// Lays the tags out again, for the world moves under them between two changes of height. Once a frame, after
    /// the world has moved.
    void keepTagsClear();

    using Layer::setPosition;
    /// Heights are world pixels; `heroPosition` is the figure's place before the world's scale.
    void setPosition(Vec2 heroPosition, float heroHeight, float bestHeight, float worldScale);

    void addProfile(const ProudUser* entry);
    /// Slides the marker out and brings it back with the entry.
    void changeProfile(const ProudUser* entry);
    void hideProfile();
    void resetProfile();

    /// Moves the event marker, and swings it in once `reached` comes up to the next event's height. Does nothing
    /// until there is a marker and a height, and no run gives either.
    void eventCheck(float height, float scale, float reached, float offset);
    void startEventAction();
    void completeEventAction();

    Node* eventMarker = nullptr;
    /// In metres.
    std::deque<float> eventHeights;

private:
    void keepClear(HeightLabel& tag, float wantedY, const TagObstacles& around) const;
    Action slideOut() const;

    HeightLabel* jumpHeightLabel = nullptr;
    HeightLabel* maxHeightLabel = nullptr;
    /// Scrolls with the world.
    Node* markerContainer = nullptr;
    Hheight_ProfileSprite* profileMarker = nullptr;
    Ref<const ProudUser> nextEntry;
    std::function<TagObstacles()> obstacles;
    /// Where the tags would stand with nothing in their way: the hero's on the screen, the best in the container.
    float heroTagY = 0;
    float bestTagY = 0;
    float nextEventHeight = 0;
    bool isEventBusy = false;
};

} // namespace jolvak
