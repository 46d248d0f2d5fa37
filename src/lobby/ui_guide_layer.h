// The speech bubbles that explain a lobby screen the first time it comes on top during a visit.
#pragma once

#include "engine/nodes/layer.h"
#include "state/engine_names.h"
#include "ui/lobby.h"

#include <set>

namespace jolvak {

class UiGuideLayer : public Creatable<UiGuideLayer, Layer> {
public:
    bool init();

    /// Shows the screen's bubbles, or hides the guide if they have been shown or the screen has no page.
    void setGuide(UiType screen);
    void hideGuide();

    void ccTouchesEnded(const Touch&) override { hideGuide(); }
    void keyBackClicked() override { hideGuide(); }

private:
    std::set<UiType> unseen;
};

} // namespace jolvak
