/*
 * Shows an event pop-up that swaps between two pages inside one frame. The pop-up holds the board,
 * the arrows and the close button, while ChangeEvent() replaces the page under a fixed tag and
 * forwards touches to the new one. init() adds no page, so setPopup() or ChangeEvent() has to
 * follow it.
 */
#include "social/events/event_pop_up_layer.h"

#include "engine/text/edit_box.h"
#include "ui/layout.h"
#include "ui/lobby.h"
#include "ui/panels/notice_board.h"

namespace jolvak {
namespace {

constexpr int kPageTag = 1;
constexpr int kLastPage = 1;
constexpr int kCodeLength = 8;

/// Adds the title too, and returns the picture.
Sprite* addEventPicture(Node* page, std::string_view frameName) {
    addPicture(page, "pop_ui_event_title_01.png", winSize().at(0.5f, 0.92f));
    return addPicture(page, frameName, winSize().at(0.5f, 0.59f));
}

} // namespace

bool EventTypeOneLayer::init() {
    const Rect prizes = addEventPicture(this, "pop_ui_event_itembox_01.png")->boundingBox();
    const float third = prizes.size.width / 3;
    // The outer buttons sit about a third of the prize box away from its middle; for a box 600
    // wide the offsets are -210, 0 and 208.
    for (const float offset : {-third - 10, 0.0f, third + 8}) {
        BtnSprite* apply = buttons.add(addChild(BtnSprite::create("pop_ui_event_btn_apply.png")));
        apply->setPosition(prizes.centre().x + offset, prizes.minY() - 0.8f * apply->getHeight());
    }

    Sprite* footer = addPicture(this, "pop_ui_event_undertet_01.png", winSize().at(0.5f, 0.2f));
    addLabel(footer, "0", 0.05f * winSize().height, footer->getContentSize().at(0.9f, 0.55f));
    return true;
}

bool EventTypeTwoLayer::init() {
    const Vec2 middle = addEventPicture(this, "pop_ui_event2_itembox_01.png")->getPosition();
    buttons.add(addChildAt(BtnSprite::create("character_ui_btn_left.png"), middle - Vec2(384, 0)));
    buttons.add(addChildAt(BtnSprite::create("character_ui_btn_right.png"), middle + Vec2(384, 0)));

    const Rect bar = addPicture(this, "pop_ui_event2_bar_01.png", winSize().at(0.5f, 0.25f))->boundingBox();
    auto* entry = engine::EditBox::create(
        Size(627, 59), Scale9Sprite::createWithSpriteFrameName("pop_ui_event2_bar_02.png"), font::kText);
    entry->setFontColor(engine::kWhite);
    entry->setMaxLength(kCodeLength);
    addChildAt(entry, bar.centre() - bar.size.at(0.12f, 0));

    BtnSprite* submit = addChild(BtnSprite::create("pop_ui_event2_btn_register.png"));
    submit->setPosition(bar.maxX() - 30 - submit->getWidth() / 2, bar.centre().y);
    // The entry is captured as a bare pointer, which holds because the entry and the button are
    // children of the same page.
    buttons.add(submit, [entry] { entry->setText(""); }, {.delayed = false});
    return true;
}

bool EventPopUpLayer::init() {
    addBackdrop();
    // The pages bring their own titles.
    const Rect ribbon = addChild(NoticeBoard::create(""))->ribbonBox();
    const Vec2 reach = ribbon.size.at(0.41f, 0);
    addPageButton("pop_ui_event_btn_next.png", ribbon.centre() - reach, -1);
    addPageButton("pop_ui_event_btn_prev.png", ribbon.centre() + reach, 1);
    addCloseButton(NoticeBoard::kButtonSize, NoticeBoard::buttonPlace());
    return true;
}

void EventPopUpLayer::addPageButton(std::string_view frameName, Vec2 place, int step) {
    // The target is worked out at the tap, from the page then showing, not when the button is
    // built.
    buttons.add(addChildAt(BtnSprite::create(frameName), place), [this, step] { ChangeEvent(currentPage + step); },
                {.delayed = false});
}

// With two pages, stepping on from 1 asks for 2 and lands on 0, and stepping back from 0 asks for
// -1 and lands on 1.
void EventPopUpLayer::ChangeEvent(int page) {
    if (page > kLastPage)
        currentPage = 0;
    else
        currentPage = page < 0 ? kLastPage : page;

    // The old page goes first, since both pages use the same tag and a removal after the add could
    // take the new one.
    removeChildByTag(kPageTag);
    if (currentPage == 0)
        passTouchesTo(addChild(EventTypeOneLayer::create(), 0, kPageTag));
    else
        passTouchesTo(addChild(EventTypeTwoLayer::create(), 0, kPageTag));
}

void EventPopUpLayer::DestoryEventPopUp() {
    lobby().DestoryEventPopUp();
}

} // namespace jolvak
