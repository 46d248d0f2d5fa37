// The offer of a package for new players. Either button only closes it.
#pragma once

#include "ui/panels/offer_layer.h"

#include <array>

namespace jolvak {

class StrokeNumber;
class StrokeText;

class NewbiePackagePopUp : public Creatable<NewbiePackagePopUp, OfferLayer> {
public:
    bool init();
    /// Fills in the offer's figures.
    void setPopup();
    /// A touch brings a hidden offer back.
    void ccTouchesBegan(const Touch& touch) override;

    void buyItem() { DestoryNewbiePopUp(); }
    void DestoryNewbiePopUp();
    void destoryPopUp() override { DestoryNewbiePopUp(); }

private:
    static constexpr int kItems = 5;

    void addItems(Node* box);

    StrokeText* bonusText = nullptr;
    std::array<StrokeText*, kItems> itemLabels{};
    StrokeNumber* discount = nullptr;
    StrokeNumber* price = nullptr;
};

} // namespace jolvak
