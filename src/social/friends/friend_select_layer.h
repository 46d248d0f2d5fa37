// The pop-up in which the partner of a couple run is chosen.
#pragma once

#include "state/game_data.h"
#include "state/records/player.h"
#include "ui/touch_layer.h"

namespace jolvak {

class PartnerList;
class TabbedPanel;

class FriendSelectLayer : public Creatable<FriendSelectLayer, Modal> {
public:
    /// The partner is an empty record when no row has been tapped.
    using OnStart = std::function<void(FriendType, const VeltraUserDTO*)>;

    bool init(OnStart start, std::function<void()> cancel);
    void onEnter() override;

    /// Starts the tab's list from its top, and forgets the partner.
    void changeList(bool messenger);
    void setStart(const VeltraUserDTO* chosen) { partner = VeltraUserDTO::create(chosen); }
    Rect getClipingRect() const;

    void checkGameStart();
    void destoryPopUp() override { onCancel(); }
    /// Nobody is invited from here.
    void sendInviteComplete() {}

private:
    OnStart onStart;
    std::function<void()> onCancel;
    TabbedPanel* tabs = nullptr;
    PartnerList* list = nullptr;
    FriendType relation = FriendType::Messenger;
    Ref<VeltraUserDTO> partner;
    bool startPressed = false;
};

} // namespace jolvak
