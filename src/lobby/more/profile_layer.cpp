/*
 * Builds the profile page once, in init, from what the inventory and the account hold at that
 * moment; nothing here refreshes it later. The player card comes first, then the records, then the
 * picture chooser, which lies hidden until the picture is tapped. The chooser reports a choice
 * through a callback that only changes the frame on the picture button. Its visibility is the
 * page's one piece of state: OK and the back key both read it to decide whether to close the
 * chooser or the whole page.
 */
#include "lobby/more/profile_layer.h"

#include "net/legacy/legacy_facade.h"
#include "social/events/profile_image_layer.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr Color3 kCaptionColour{255, 180, 0};
constexpr float kFontSize = 22;

/// In the order of the captions in the records' picture.
constexpr int kRecords[] = {item::MaxDistance,    item::MaxHeight,      item::MaxCombo,
                            item::TotalPlayCount, item::MaxSingleScore, item::MaxCoupleScore};

int storedPicture() {
    if (const int picture = inventory().count(item::ProfileImage); picture != 0)
        return picture;
    // A count of 0 means that no picture has been stored yet, so picture 1 is sent as the setting
    // and returned for this page to show.
    LegacyFacade::Send_ItemsData(item_type::Setting, item::ProfileImage, 0, 1, ItemOperation::Set);
    return 1;
}

std::string recommendationCode() {
    const std::string& code = DAO::getInstance()->account.veltraUserInfo->strImgUrl;
    return code == "null" ? "" : code;
}

/// Hangs the bar below `above`, and returns its place.
Vec2 addNameBar(Node* card, Vec2 above, std::string_view caption, std::string_view text) {
    Sprite* bar = addPicture(card, "pop_ui_more_namebar_01.png", {});
    const Size size = bar->getContentSize();
    bar->setPosition(above - size.at(0, 1.8f));

    const Node* label =
        addText(bar, caption, kFontSize, size.at(0.05f, 0.5f), {.anchor = kAnchorLeft, .colour = kCaptionColour});
    // The value is centred between the caption's right end and the bar's right edge. Taking 24 off
    // the width it may fill leaves at least 12 free on each side, however long the text is.
    const float left = label->boundingBox().maxX();
    Node* value = addText(bar, text, kFontSize, {(left + size.width) / 2, size.height / 2});
    shrinkToWidth(value, size.width - left - 24);
    return bar->getPosition();
}

} // namespace

bool ProfileLayer::init() {
    addPagePanel();
    buttons.add(addOkButton({215, -220}), [this] { confirm(); }, {.delayed = false});
    addPlayerCard();
    addRecords();

    chooser = passTouchesTo(addChild(ProfileImageLayer::create([this](int index) { setProfileImage(index); })));
    chooser->setClipingPosition(onPanel(kPanelSize.at(-0.045f, 0.472f)));
    hideProfileImageLayer();
    return true;
}

void ProfileLayer::addPlayerCard() {
    constexpr Size kCard{414, 512};

    Node* card = addPanel(panel, "pop_box_02.png", kCard, 20, {kCard.width / 2 + 15, kPanelSize.height / 2});
    const Node* title =
        addText(card, "代表形象", 0.05f * kCard.height, kCard.at(0.5f, 0.82f), {.colour = kCaptionColour});

    pictureButton = card->addChild(BtnSprite::create(profileFrame(storedPicture())));
    const Vec2 halfPicture = pictureButton->getContentSize().at(0, 0.5f);
    pictureButton->setPosition(title->getPosition() - title->getContentSize().at(0, 2) - halfPicture);
    pictureButton->setScale(1.5f);
    // The handler reads the chooser when the tap comes, so the card can be built before the
    // chooser exists.
    buttons.add(pictureButton, [this] { chooser->setVisible(true); },
                {.delayed = false, .locks = false, .animated = false});

    // Content sizes leave scale out, so this bar hangs from the lower edge that the picture would
    // have at scale 1, not at 1.5.
    const Vec2 nameBar = addNameBar(card, pictureButton->getPosition() - halfPicture, "昵称:", Brisk::_Get_NickName());
    addNameBar(card, nameBar, "推荐码:", recommendationCode());
}

void ProfileLayer::addRecords() {
    Sprite* captions = addPicture(panel, "pop_ui_more_line_02.png", kPanelSize.at(1, 1) - Vec2(34, 23));
    captions->setAnchorPoint({1, 1});

    Vec2 place{910, 471};
    for (const int record : kRecords) {
        addNumber(panel, inventory().count(record), kFontSize, place, {.font = font::kScore, .anchor = kAnchorRight});
        place.y -= 35;
    }
}

void ProfileLayer::confirm() {
    // The button itself has no delay, so the chooser closes at once; only closing the page waits
    // for the usual button delay.
    if (isImageLayerVisible())
        hideProfileImageLayer();
    else
        runAfter(ButtonGroup::kActionDelay, [this] { destoryPopUp(); });
}

void ProfileLayer::keyBackClicked() {
    if (isImageLayerVisible())
        hideProfileImageLayer();
    else
        destoryPopUp();
}

void ProfileLayer::setProfileImage(int index) {
    // The chooser counts from 0 and the frames from 1, so index 0 shows picture 1, the same one
    // that storedPicture falls back on.
    pictureButton->setDisplayFrame(profileFrame(index + 1));
}

void ProfileLayer::hideProfileImageLayer() {
    chooser->setVisible(false);
}

bool ProfileLayer::isImageLayerVisible() const {
    return chooser->isVisible();
}

} // namespace jolvak
