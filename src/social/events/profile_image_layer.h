// The chooser of the player's picture, shown over the profile page.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class ClippedGrid;

/// A row of pictures for each hero, open once that hero is owned. The page passes it touches.
class ProfileImageLayer : public Creatable<ProfileImageLayer, TouchLayer> {
public:
    /// `onChosen` hears the picture's index, from 0.
    bool init(std::function<void(int)> onChosen);

    /// Puts the box's top left corner there.
    void setClipingPosition(Vec2 topLeft) { box->setPosition(topLeft); }
    /// Marks the picture, tells the page, and stores the choice.
    void selectItem(int index);
    /// One step of a drag.
    void scrollBar(float delta);

private:
    std::function<void(int)> showOnPage;
    Node* box = nullptr; ///< its origin is the top left corner
    ClippedGrid* grid = nullptr;
};

} // namespace jolvak
