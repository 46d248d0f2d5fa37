// The lobby's question dialog. OK does not close it: the server's reply does, or the player.
#pragma once

#include "ui/dialogs/dialog_frame.h"
#include "ui/lobby.h"

namespace jolvak {

class StrokeText;

class confirmDialogBox : public Creatable<confirmDialogBox, DialogFrame> {
public:
    bool init();
    /// A value that names nothing gives an empty name, and OK then does nothing.
    void setPopup(Confirm question, int subject);

    void buyItem() override;
    void destoryPopUp() override;

    /// The wait that follows the sending of a charm.
    void update(float dt) override;

private:
    void sendSingleAmulet() { scheduleUpdate(); }

    StrokeText* content = nullptr;
    Confirm code{};
    int value = 0;
    bool subjectExists = false;
    float waited = 0;
};

} // namespace jolvak
