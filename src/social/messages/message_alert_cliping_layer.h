// The message box's list.
#pragma once

#include "social/flick_list.h"
#include "state/containers.h"

namespace jolvak {

class MessageRow;
struct VeltraMessageDTO;

/// The value numbers the tabs' notice pictures.
enum class MessageTab { Gifts = 1, MessengerFriends = 2, GameFriends = 3 };

class MessageAlertClipingLayer : public Creatable<MessageAlertClipingLayer, FlickList> {
public:
    /// `showResult` is for the rows of couple-race results.
    bool init(Rect clipRect, std::function<void(const VeltraMessageDTO*)> showResult);

    /// Builds the rows anew from the tab's messages. One of a kind that the tab does not show leaves a gap.
    void setMessageList(MessageTab tab);
    void setGiftMessageList() { setMessageList(MessageTab::Gifts); }
    void setKakaoMessageList() { setMessageList(MessageTab::MessengerFriends); }
    void setGameFriendMessageList() { setMessageList(MessageTab::GameFriends); }
    MessageTab getMessageType() const { return listKind; }

    /// The gift that was being received has arrived.
    void responseMessage();

    /// A sample bar with a greeting chosen at random.
    static Sprite* createUser(int index);

private:
    const List<VeltraMessageDTO>& source() const;
    /// Null for a message that this tab does not show.
    MessageRow* createRow(const VeltraMessageDTO& entry) const;

    std::function<void(const VeltraMessageDTO*)> onResult;
    MessageTab listKind = MessageTab::Gifts;
};

} // namespace jolvak
