// The message box's row for a friend request.
#pragma once

#include "social/messages/message_row.h"

namespace jolvak {

/// Neither answer changes the row until a reply says so.
class InviteMessage : public Creatable<InviteMessage, MessageRow> {
public:
    bool init();
    void setMessage(const VeltraMessageDTO* entry) override;

    /// If the message being received is this row's, which is `entry` in its list, both are marked.
    void responseMessage(VeltraMessageDTO* entry);

private:
    CaptionedButton* addAnswer(std::string_view caption, std::string_view frameName, Vec2 place,
                               std::function<void()> action);
    void refuse();
    void accept();
    void greyOut() override;

    CaptionedButton* refuseButton = nullptr;
    CaptionedButton* acceptButton = nullptr;
};

} // namespace jolvak
