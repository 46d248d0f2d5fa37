// The message box's row for a gift, which it claims from the server.
#pragma once

#include "social/messages/message_row.h"

namespace jolvak {

class GiftMessage : public Creatable<GiftMessage, MessageRow> {
public:
    bool init();
    void setMessage(const VeltraMessageDTO* entry) override;

    /// Only a gold gift can be claimed.
    void getReceiveItem();
    /// A gift has been received. If it is this row's, which is `entry` in the gift list, both are marked.
    void responseMessage(VeltraMessageDTO* entry);

private:
    void greyOut() override;

    Sprite* kindPicture = nullptr;
    BtnSprite* receiveButton = nullptr;
};

} // namespace jolvak
