// The message box's pop-up with a couple race's scores and the partner's gift.
#pragma once

#include "ui/text/digit_numbers.h"
#include "ui/touch_layer.h"

namespace jolvak {

class StrokeNumber;
class StrokeText;
struct VeltraMessageDTO;

/// An arrow, a number of places, and the word for them. The first argument of `ViewNumberSprite` picks the arrow.
class FontMessageRaceResultRanking : public Creatable<FontMessageRaceResultRanking, DigitNumber> {
public:
    static constexpr int kRisen = 1;

    bool init() { return setUp("pop_ui_messege_ranknum_", {0, 0.5f}); }

private:
    float layOut(const std::string& text, int style) override;
};

class CoupleRaceResultLayer : public Creatable<CoupleRaceResultLayer, Modal> {
public:
    bool init(std::function<void()> remove);
    void setPopup(const VeltraMessageDTO* result);
    void destoryPopUp() override;

private:
    void addScores(Sprite* box);

    std::function<void()> onClose;
    StrokeText* partnerCaption = nullptr;
    Sprite* itemIcon = nullptr;
    StrokeNumber* rankValue = nullptr;
    StrokeNumber* coupleScore = nullptr;
    StrokeNumber* bigScore = nullptr;
    std::optional<std::string> unrankedPartnerId; ///< their items are asked for on closing
};

} // namespace jolvak
