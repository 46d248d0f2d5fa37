// The event notice and its two pages. The pages only show: their buttons send nothing.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

/// Three prizes, each with a button to apply for it.
class EventTypeOneLayer : public Creatable<EventTypeOneLayer, TouchLayer> {
public:
    bool init();
    void setPopup(Layer* /*owner*/) {}
};

/// A picture between arrows, and an entry for a code.
class EventTypeTwoLayer : public Creatable<EventTypeTwoLayer, TouchLayer> {
public:
    bool init();
    void setPopup() {}
};

class EventPopUpLayer : public Creatable<EventPopUpLayer, Modal> {
public:
    bool init();
    /// Shows the first page.
    void setPopup() { ChangeEvent(0); }
    /// Wraps around at both ends.
    void ChangeEvent(int page);

    static void DestoryEventPopUp();
    void destoryPopUp() override { DestoryEventPopUp(); }

private:
    void addPageButton(std::string_view frameName, Vec2 place, int step);

    int currentPage = 0;
};

} // namespace jolvak
