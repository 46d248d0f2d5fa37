// The message box's pop-up with another player's profile, from which they can be asked to be a friend.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

struct VeltraMessageDTO;

class InviteRecommendFriendLayer : public Creatable<InviteRecommendFriendLayer, Modal> {
public:
    bool init(std::function<void()> remove);
    /// The message gives the name; the rest is from the items last fetched of another player.
    void setPopup(const VeltraMessageDTO* request);

    /// Says that the request has been sent, unless the player has only looked.
    void destoryPopUp() override;
    void backKey() { destoryPopUp(); }

private:
    std::function<void()> onClose;
    Sprite* box = nullptr;
    bool invites = false;
};

} // namespace jolvak
