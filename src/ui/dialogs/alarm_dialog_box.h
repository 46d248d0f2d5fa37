// The lobby's notice dialog: a text, sometimes an item's icon, and one or two buttons.
#pragma once

#include "net/notice.h"
#include "ui/dialogs/dialog_frame.h"

namespace jolvak {

class GameItemSprite;

class alarmDialogBox : public Creatable<alarmDialogBox, DialogFrame> {
public:
    bool init();
    /// A value that names nothing gives an empty name, and OK then only closes.
    void setPopup(Notice noticeKind, int noticeValue);
    Notice getKind() const { return kind; }
    int getValue() const { return value; }

    void buyItem() override;
    void destoryPopUp() override;

private:
    void addExtras();
    void showItem();
    void showInvitationReward();

    Label* content = nullptr;
    Node* contentOutline = nullptr;
    GameItemSprite* icon = nullptr;
    Notice kind{};
    int value = 0;
};

} // namespace jolvak
