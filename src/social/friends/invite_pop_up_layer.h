// The pop-up for inviting messenger friends and asking recommended players, beside the rewards for doing so.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class FontFriendCountNumber;
class InviteList;
class TabbedPanel;

class invitePopUpLayer : public Creatable<invitePopUpLayer, Modal> {
public:
    bool init();

    /// Starts the tab's list from its top.
    void changeList(bool messenger);
    Rect getClipingRect() const;

    /// Asks whether to invite the current tab's friend at this index.
    void inviteCountSetting(int index);
    /// Marks the friend last asked about, and shows the new count.
    void sendInviteComplete();

    void destoryPopUp() override;

private:
    void showInviteCount();

    TabbedPanel* tabs = nullptr;
    InviteList* list = nullptr;
    Sprite* rewardPanel = nullptr;
    FontFriendCountNumber* inviteCount = nullptr;
    bool showsMessenger = true;
    int askedIndex = 0;
};

} // namespace jolvak
