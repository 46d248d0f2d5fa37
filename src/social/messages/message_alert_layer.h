// The message box. Only its gift tab is on show; the two tabs for friends' messages are hidden.
#pragma once

#include "social/messages/message_alert_cliping_layer.h"

namespace jolvak {

class CoupleRaceResultLayer;
class InviteRecommendFriendLayer;
class TabbedPanel;

class MessageAlertLayer : public Creatable<MessageAlertLayer, Modal> {
public:
    bool init();

    void selectMessageList(MessageTab tab);
    /// Rebuilds the one tab that the player can choose.
    void callMessageList() { selectMessageList(MessageTab::Gifts); }
    MessageAlertClipingLayer* getList() const { return list; }
    Rect getClipingRect() const;

    void callCoupleRaceResultPopUp(const VeltraMessageDTO* result);
    void destoryCoupleRaceResultPopUp();
    void callInviteGameFriendPopUp(const VeltraMessageDTO* request);
    void destoryInviteGameFriendPopUp();

    void destoryPopUp() override;
    /// Closes what is on top.
    void keyBackClicked() override;

private:
    void addTabs();

    TabbedPanel* tabs = nullptr;
    Sprite* noticeIcon = nullptr;
    CaptionedButton* receiveAllButton = nullptr;
    CaptionedButton* confirmButton = nullptr;
    MessageAlertClipingLayer* list = nullptr;
    CoupleRaceResultLayer* resultPopUp = nullptr;
    InviteRecommendFriendLayer* profilePopUp = nullptr;
};

} // namespace jolvak
