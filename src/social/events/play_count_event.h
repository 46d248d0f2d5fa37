// Announces the treasure box that the third, sixth and ninth run earn. The treasure pop-up grants it.
#pragma once

#include "state/game_data.h"
#include "ui/touch_layer.h"

namespace jolvak {

/// The box that the third, sixth and ninth run earn.
BoxType playCountBox(int playCount);

class playCountEvent : public Creatable<playCountEvent, Modal> {
public:
    /// Clears the global state's flag, so that it comes once. Fails when the play count earns no box.
    bool init();

    static void openTheBoxPopup();
    /// Goes on to the treasure pop-up only if the run itself left a box.
    void destoryPopUp() override;
    /// Closing forfeits the box, so it takes a tap on the button.
    void keyBackClicked() override {}
};

} // namespace jolvak
