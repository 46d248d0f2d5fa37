// The bar that every kind of message is shown on.
#pragma once

#include "state/records/message.h"
#include "ui/touch_layer.h"

namespace jolvak {

class StrokeText;

/// One of the two players that a message names.
struct Correspondent {
    static Correspondent first(const RaceBody& body) { return {body.bodyF, body.bodyFN, body.bodyFP}; }
    static Correspondent second(const RaceBody& body) { return {body.bodyL, body.bodyLN, body.bodyLP}; }
    /// The one who is not the player.
    static Correspondent other(const RaceBody& body);

    std::string id;
    std::string name;
    int picture = 1;
};

/// Its origin is the bar's centre. It keeps a copy of its message.
class MessageRow : public TouchLayer {
public:
    static constexpr Size kSize{910, 98};

    /// An override calls its base.
    virtual void setMessage(const VeltraMessageDTO* entry);

protected:
    /// The heights are those of the two lines above the bar's middle.
    void addBar(std::string_view firstText, float dateHeight = 0.2f * kSize.height,
                float textHeight = -0.2f * kSize.height);
    /// In the bar's space: where a line of text starts.
    static Vec2 linePlace(float height);
    /// Where a button of this width stands at the right end.
    static Vec2 lastButtonPlace(float width);
    /// A picture button at the right end, with a tray that reaches under it from the left. Returns both.
    std::pair<BtnSprite*, Sprite*> addButtonOnTray(std::string_view buttonFrame, std::string_view trayFrame);

    void showText(std::string_view text);
    void showPicture(int number);
    /// Shows the player's picture and returns their name: the messenger's, if it knows them.
    std::string showRacer(const Correspondent& racer);

    bool isReceivable() const { return message->nActive != 0; }
    /// The reply that follows is about this row's message.
    void beginReceiving() const;
    /// Null when there is none.
    static const VeltraMessageDTO* messageBeingReceived();
    /// Marks both the copy and the list's entry as acted on.
    void markReceived(VeltraMessageDTO& entry);
    virtual void greyOut() {}

    Scale9Sprite* bar = nullptr;
    Ref<VeltraMessageDTO> message = VeltraMessageDTO::create();

private:
    Sprite* picture = nullptr;
    StrokeText* dateLabel = nullptr;
    StrokeText* textLabel = nullptr;
};

} // namespace jolvak
