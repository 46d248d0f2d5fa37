// The time sale: two run items at a discount, for one minute. It only shows; its buy button buys nothing.
#pragma once

#include "ui/panels/offer_layer.h"

namespace jolvak {

class StrokeNumber;
class StrokeText;

/// A rate of 0.1 takes a tenth off; fractions of a coin are dropped.
int discounted(int price, float rate);

class TimeSaleEventPopUpLayer : public Creatable<TimeSaleEventPopUpLayer, OfferLayer> {
public:
    bool init();

    /// Fills the offer and starts the countdown. The bundle's rate comes on top of the items' own.
    void setPopup(int firstItem, int secondItem, float firstRate, float secondRate, float bundleRate, int extraNumber);
    /// Shows the time that is left, and either closes the offer or comes again in a second.
    void timeCount();
    void buyItem() {}

    static void DestoryTimeSalePopUp();
    void destoryPopUp() override { DestoryTimeSalePopUp(); }

private:
    struct Ware {
        Sprite* picture = nullptr;
        StrokeText* discount = nullptr;
        StrokeNumber* regularPrice = nullptr;
        StrokeNumber* salePrice = nullptr;

        /// Returns the sale price.
        int show(int code, float rate) const;
    };

    static Ware addWare(Node* box, float pictureX, float tagX, float priceX);

    Ware first;
    Ware second;
    StrokeText* bundleDiscount = nullptr;
    StrokeNumber* bundlePrice = nullptr;
    StrokeNumber* extra = nullptr;
    StrokeText* countdown = nullptr;
    int secondsLeft = 60;
};

} // namespace jolvak
