// The right edge of a run: how high the hero is, the best height so far, and the next friend to overtake.
#pragma once

#include "engine/layer.h"
#include "run_view/hud/height/proud_user.h"

#include <deque>

namespace jolvak {

class HeightLabel;
class Hheight_ProfileSprite;

class GameHeroHeightLayer : public Creatable<GameHeroHeightLayer, Layer> {
public:
    bool init();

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
    Action slideOut() const;

    HeightLabel* jumpHeightLabel = nullptr;
    HeightLabel* maxHeightLabel = nullptr;
    /// Scrolls with the world.
    Node* markerContainer = nullptr;
    Hheight_ProfileSprite* profileMarker = nullptr;
    Ref<const ProudUser> nextEntry;
    float nextEventHeight = 0;
    bool isEventBusy = false;
};

} // namespace jolvak
