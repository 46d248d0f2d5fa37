/*
 * Shows two discounted items and a further discount for both together, beside a countdown. init()
 * lays out placeholders, and setPopup() has to follow to fill in items, rates and prices and to
 * start timeCount(), which schedules itself once a second until it has the lobby remove the
 * pop-up. Each Ware holds the nodes of one item, so show() can update them and return the sale
 * price for the sum.
 */
#include "social/events/time_sale_event_pop_up_layer.h"

#include "engine/base/log.h"
#include "state/items/catalogues.h"
#include "ui/layout.h"
#include "ui/lobby.h"
#include "ui/panels/top_bar.h"
#include "ui/text/frame_names.h"

namespace jolvak {
namespace {

constexpr TextStyle kDiscountStyle{.colour = {255, 244, 182}};
constexpr TextStyle kPriceStyle{.font = font::kScore, .anchor = kAnchorRight};

std::string percentText(float rate) {
    return fmt::format("{}%", toPercent(rate));
}

} // namespace

int discounted(int price, float rate) {
    const auto full = static_cast<float>(price);
    // The rate is the share taken off, and fractions are dropped: 99 at 0.5 gives 49.5, returned
    // as 49.
    return static_cast<int>(full - full * rate);
}

bool TimeSaleEventPopUpLayer::init() {
    engine::log::debug("TimeSaleEventPopUpLayer");
    addBackdrop();
    Sprite* box = addPicture(this, "pop_ui_timebomb_box.png", winCentre());
    box->moveBy(box->getContentSize().at(0, 0.1f));

    first = addWare(box, 97, 98, 140);
    second = addWare(box, 280, 278, 320);
    bundleDiscount = addText(box, "", 28, {488, 230}, kDiscountStyle);
    bundlePrice = addNumber(box, 0, 30, {560, 148}, kPriceStyle);
    extra = addNumber(box, 0, 16, {260, 65}, kPriceStyle);
    countdown = addText(box, "00:00:00", 18, {504, 65});

    addOfferButtons(box, "购 买", 270, [this] { buyItem(); });
    return true;
}

TimeSaleEventPopUpLayer::Ware TimeSaleEventPopUpLayer::addWare(Node* box, float pictureX, float tagX, float priceX) {
    Ware ware;
    ware.picture = addPicture(box, itemFrame(item::StartFever), {pictureX, 279});
    ware.picture->setScale(0.8f);
    Sprite* tag = addPicture(box, "pop_ui_timebomb_tec.png", {tagX, 235});
    ware.discount = addText(tag, "20%", 18, tag->getContentSize().centre(), kDiscountStyle);

    ware.regularPrice = addNumber(box, 0, 22, {priceX, 200}, kPriceStyle);
    ware.regularPrice->setNumberColor(kGreyedOut);
    addPicture(box, "pop_ui_timebomb_redline.png", ware.regularPrice->getPosition());
    ware.salePrice = addNumber(box, 0, 22, {priceX, 110}, kPriceStyle);
    return ware;
}

int TimeSaleEventPopUpLayer::Ware::show(int code, float rate) const {
    const VeltraPointItemDTO* product = catalogues().pointItemDict.find(code);
    // An item missing from the catalogue is shown at price 0 instead of stopping the pop-up.
    const int regular = product ? product->nProductPrice : 0;
    const int sale = discounted(regular, rate);

    picture->setDisplayFrame(itemFrame(code));
    discount->setString(percentText(rate));
    regularPrice->setNumber(regular);
    salePrice->setNumber(sale);
    return sale;
}

void TimeSaleEventPopUpLayer::setPopup(int firstItem, int secondItem, float firstRate, float secondRate,
                                       float bundleRate, int extraNumber) {
    // The bundle rate comes off the already reduced prices: 500 and 300 make 800, and 0.25 off
    // leaves 600.
    const int sum = first.show(firstItem, firstRate) + second.show(secondItem, secondRate);
    bundleDiscount->setString(percentText(bundleRate));
    bundlePrice->setNumber(discounted(sum, bundleRate));
    extra->setNumber(extraNumber);
    timeCount();
}

void TimeSaleEventPopUpLayer::timeCount() {
    countdown->setString(minutesAndSeconds(static_cast<float>(secondsLeft)));
    // The count drops after the text is set: from 3 the calls show 3, 2 and 1, and the call that
    // shows 1 also closes the pop-up.
    if (--secondsLeft > 0)
        runAfter(1, [this] { timeCount(); });
    else
        DestoryTimeSalePopUp();
}

void TimeSaleEventPopUpLayer::DestoryTimeSalePopUp() {
    lobby().DestoryTimeSalePopUp();
}

} // namespace jolvak
