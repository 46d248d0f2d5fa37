// The boast pop-up: a scrolling list of friends to show a score to.
#pragma once

#include "engine/nodes/sprite.h"
#include "ui/lists/vertical_scroll_layer.h"

namespace jolvak {

struct VeltraUserDTO;

/// Its entries are the game state's boast list.
class ProudClippingScroll : public Creatable<ProudClippingScroll, VerticalScrollLayer> {
public:
    /// Unlike the lists of partners, this one starts nothing with the friend who is chosen.
    void setStart(const VeltraUserDTO* /*chosen*/) {}

protected:
    Bar* createItem(int index) override;
    void addArray(int count) override;
};

/// Takes no touches itself: the run passes those that begin on `backPicture` to `list`.
class Pop_ProudSprite : public Creatable<Pop_ProudSprite, Sprite> {
public:
    bool init();

    Sprite* backPicture = nullptr;
    ProudClippingScroll* list = nullptr;
};

} // namespace jolvak
