// The treasure pop-up: the box found in the last run and the box of every third run, each opened with a bought key.
#pragma once

#include "state/game_data.h"
#include "ui/touch_layer.h"

namespace jolvak {

class keyBox;
class StrokeText;

class openBOX : public Creatable<openBOX, Modal> {
public:
    bool init();
    /// A box that has not been opened is forfeited.
    void destoryPopUp() override;

    /// Offers the key to the chosen box.
    void openTheKeyPopup();
    /// The prize of the chosen box for a roll of 1 to 100.
    int selectItem(int roll) const;
    /// The key has been paid for: the chosen box is spent, and its opening is shown.
    void openTheBox();

private:
    struct Card {
        BoxType kind = BoxType::None;
        Sprite* radiance = nullptr;
        Sprite* picture = nullptr;
        Sprite* emptyMark = nullptr;
        StrokeText* description = nullptr;
        StrokeText* ownership = nullptr;
        Node* openButton = nullptr;
    };

    void addCard(Card& card, std::string_view title, float side);
    static void changeTheBoxType(Card& card, BoxType kind);
    void buyKey();

    Card runCard;
    Card countCard;
    Card* chosen = &runCard;
    keyBox* keyPanel = nullptr;
    int prizeCode = 0;
};

} // namespace jolvak
