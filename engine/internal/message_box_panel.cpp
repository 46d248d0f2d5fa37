/*
 * Builds the box once from its title, text and captions, then only changes the opacity of its
 * buttons. The labels are made first because their measured heights decide the height of the box,
 * and everything else is placed from its centre with y upwards. `pointAt` tests the same
 * rectangles that `init` stored, so its index is the place of the caption in `box.buttons`.
 */
#include "engine/internal/message_box_panel.h"

#include "engine/base/director.h"
#include "engine/text/label.h"

namespace engine {
namespace {

constexpr Color4 kShade{0, 0, 0, 170};
constexpr Color4 kTrim{255, 201, 60, 255};
constexpr Color4 kFace{25, 20, 70, 255};
constexpr Color4 kDefaultButton{38, 150, 110, 255};
constexpr Color4 kOtherButton{88, 68, 160, 255};
constexpr std::uint8_t kUnlitOpacity = 205;

constexpr float kWidth = 680;
constexpr float kMargin = 32;
constexpr float kTrimWidth = 3;
constexpr Size kButtonSize{200, 60};

// A layer is placed by its lower left corner, so half the size is taken off the centre.
LayerColor* addRectangle(Node& parent, Color4 fill, Size size, Vec2 centre) {
    return parent.addChildAt(LayerColor::create(fill, size), centre - size.centre());
}

} // namespace

bool MessageBoxPanel::init(const MessageBox& box, std::string_view font) {
    LayerColor::init(kShade);
    Label* title = Label::create(box.title, font, 34);
    Label* text = Label::create(box.text, font, 22, Size{kWidth - 2 * kMargin, 0});
    const float titleHeight = title->getContentSize().height;
    const float textHeight = text->getContentSize().height;
    // The four margins lie above the title, under it, under the text and under the buttons. A
    // title of 40 and a text of 100 give 40 + 100 + 60 + 128 = 328.
    const float height = titleHeight + textHeight + kButtonSize.height + 4 * kMargin;

    const Vec2 centre = winCentre();
    const float top = centre.y + height / 2 - kMargin;
    // Added before the face, which then leaves a rim of `kTrimWidth` showing.
    addRectangle(*this, kTrim, {kWidth + 2 * kTrimWidth, height + 2 * kTrimWidth}, centre);
    addRectangle(*this, kFace, {kWidth, height}, centre);
    addChildAt(title, {centre.x, top - titleHeight / 2})->setColor({kTrim.r, kTrim.g, kTrim.b});
    addChildAt(text, {centre.x, top - titleHeight - kMargin - textHeight / 2});

    const float pitch = kButtonSize.width + kMargin;
    // Centres the row: three buttons with a pitch of 232 start 232 left of the centre.
    Vec2 place{centre.x - pitch * static_cast<float>(box.buttons.size() - 1) / 2,
               centre.y - height / 2 + kMargin + kButtonSize.height / 2};
    for (const std::string& caption : box.buttons) {
        buttons.push_back(addRectangle(*this, buttons.empty() ? kDefaultButton : kOtherButton, kButtonSize, place));
        addChildAt(Label::create(caption, font, 26), place);
        place.x += pitch;
    }
    pointAt({});
    return true;
}

std::optional<int> MessageBoxPanel::pointAt(Vec2 point) {
    std::optional<int> found;
    // Goes through all the buttons even after a hit, so that the one lit before is dimmed again.
    for (int index = 0; index < std::ssize(buttons); ++index) {
        const bool hit = buttons[index]->boundingBox().contains(point);
        buttons[index]->setOpacity(hit ? 255 : kUnlitOpacity);
        if (hit)
            found = index;
    }
    return found;
}

} // namespace engine
