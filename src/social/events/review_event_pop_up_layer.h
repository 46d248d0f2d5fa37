// The offer of coins for a review. It opens no page and credits nothing.
#pragma once

#include "ui/panels/offer_layer.h"

namespace jolvak {

class ReviewEventPopUpLayer : public Creatable<ReviewEventPopUpLayer, OfferLayer> {
public:
    bool init();
    void setPopup() {}

    /// Toggles the do-not-show box, and stores the choice.
    void checkEvent();
    void runReview() const;

    void DestoryReviewEventPopUp() const;
    void destoryPopUp() override { DestoryReviewEventPopUp(); }

private:
    static void addTexts(Node* panel);
    void addCheckBox(const Node* panel);

    Sprite* checkMark = nullptr;
    bool ticked = false;
};

} // namespace jolvak
