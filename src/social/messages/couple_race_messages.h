// The message box's rows for a couple race: a friend's request, and the result.
#pragma once

#include "social/messages/message_row.h"

namespace jolvak {

class StrokeNumber;

/// Counts down a day from when it was sent, but can still be accepted after that.
class CoupleRaceMessage : public Creatable<CoupleRaceMessage, MessageRow> {
public:
    bool init();
    void setMessage(const VeltraMessageDTO* entry) override;

    /// Opens the run set-up to answer the request.
    void runReceiveBtn();

private:
    void timerCount();

    StrokeNumber* scoreNumber = nullptr;
    StrokeText* timerLabel = nullptr;
    std::int64_t remainingSeconds = 0;
};

class CoupleRaceResultMessage : public Creatable<CoupleRaceResultMessage, MessageRow> {
public:
    using ShowResult = std::function<void(const VeltraMessageDTO*)>;

    bool init(ShowResult show);
    void setMessage(const VeltraMessageDTO* entry) override;
    void ccTouchesEnded(const Touch& touch) override;

    void getReceiveItem();
    /// If the message being received is this row's, which is `entry` in its list, both are marked.
    void responseMessage(VeltraMessageDTO* entry);

private:
    void greyOut() override;

    ShowResult showResult;
    BtnSprite* receiveButton = nullptr;
};

} // namespace jolvak
