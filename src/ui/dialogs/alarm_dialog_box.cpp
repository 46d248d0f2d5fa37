/*
 * Shows one notice at a time in a dialog that can be set again for another. Setting it first
 * undoes the last notice's layout, then adds the extras of the new kind, and fills in the text
 * last. The OK button runs the notice's action, if it has one and its value has a name, and
 * closing goes through the lobby.
 */
#include "ui/dialogs/alarm_dialog_box.h"

#include "engine/base/log.h"
#include "state/items/catalogues.h"
#include "store/item_changes.h"
#include "ui/dialogs/notice_table.h"
#include "ui/layout.h"
#include "ui/lists/game_item_sprite.h"
#include "ui/lobby.h"
#include "ui/text/frame_names.h"

namespace jolvak {
namespace {

namespace log = engine::log;

constexpr float kRewardBonus = 0.3f;

bool isCurrency(int type) {
    return type == item_type::Coins || type == item_type::Gold || type == item_type::SingleCharm ||
           type == item_type::CoupleCharm;
}

} // namespace

bool alarmDialogBox::init() {
    log::debug("alarmDialogBox");
    addFrame(0.55f);
    icon = panel->addChildAt(GameItemSprite::createWithSpriteFrameName(itemFrame(item::RandomBox)),
                             kPanelSize.at(0.5f, 0.55f));
    icon->setVisible(false);
    content =
        panel->addChildAt(Label::create("내용", font::kText, kFontSize, Size(400, 200), HAlign::Centre, VAlign::Centre),
                          kPanelSize.at(0.5f, 0.45f), kTextZ);
    return true;
}

void alarmDialogBox::setPopup(Notice noticeKind, int noticeValue) {
    kind = noticeKind;
    value = noticeValue;
    log::debug("popupSetting-popupKind:{}", static_cast<int>(kind));
    log::debug("popupSetting-selectItemNum:{}", value);

    // Back to the plain layout, since the dialog may still show an earlier notice's icon with the
    // text moved below it. Notices without an icon rely on this.
    icon->setVisible(false);
    content->setPosition(kPanelSize.at(0.5f, 0.45f));
    const NoticeInfo info = noticeInfo(kind);
    if (info.buttons == NoticeInfo::Buttons::Ok)
        showOnlyOk();
    // Comes before the text and its outline, because an extra may move the label; the outline is
    // made from the label once it stands in its final place.
    addExtras();

    content->setString(subject::fill(info.text, info.name(value)));
    panel->removeChild(contentOutline);
    // Lies one step below the text, so that the letters stay on top of their outline.
    contentOutline = panel->addChild(createStroke(content, 1, engine::kBlack), kTextZ - 1);
    log::debug("setupComplete");
}

void alarmDialogBox::addExtras() {
    switch (kind) {
    case Notice::RandomBoxPrize:
        showItem();
        // The server's reply has credited the prize; all that is left is to equip it.
        if (item::StrongItems.contains(value))
            setItemCount(item::StrongItemSlot, value);
        break;
    case Notice::SingleMatchReward:
    case Notice::CoupleMatchReward: showItem(); break;
    case Notice::InvitationReward: showInvitationReward(); break;
    case Notice::AskTrialRun:
        // Red is hard to read on the dark well.
        addPicture(panel, "ui_dialog_slip.png", kPanelSize.at(0.5f, 0.2f));
        addText(panel, "(消耗1个单人符咒)", 30, kPanelSize.at(0.5f, 0.2f), {.colour = {255, 0, 0}});
        break;
    default: break;
    }
}

void alarmDialogBox::showItem() {
    const VeltraItemEffDTO* effect = catalogues().itemEffDict.find(value);
    // A value that is not in the catalogue leaves the icon hidden and the text in the middle, as
    // `setPopup` placed them.
    if (!effect)
        return;
    // A currency shows the picture of its type with the amount that the catalogue gives; anything
    // else shows its own picture with a count of one.
    if (isCurrency(effect->nItemType)) {
        icon->setDisplayFrame(currencyFrame(effect->nItemType));
        icon->setItemRewardCount(catalogues().amount(value), kRewardBonus, true);
    } else {
        icon->setDisplayFrame(itemFrame(value));
        icon->setItemCount(1, false);
    }
    log::debug("spriteFrame:{}", icon->getFrameName());
    icon->setVisible(true);
    content->setPosition(kPanelSize.at(0.5f, 0.22f));
}

void alarmDialogBox::showInvitationReward() {
    // Just these three values have a picture. Any other returns before the icon is shown or the
    // text moved, so the notice is text alone.
    switch (value) {
    case 10: icon->setDisplayFrame("pop_ui_friend_box_05.png"); break;
    case 20: icon->setDisplayFrame("pop_ui_friend_box_06.png"); break;
    case 30: icon->setDisplayFrame("pop_ui_friend_box_07.png"); break;
    default: return;
    }
    icon->setVisible(true);
    // Placed by the icon's height, so it must follow the choice of frame: an icon 100 high puts
    // the text 80 below its centre.
    content->setPosition(icon->getPosition() - Vec2(0, 0.8f * icon->getHeight()));
}

void alarmDialogBox::buyItem() {
    // Taken before the action, which may set this dialog to another kind; the test below is then
    // still about the notice that was answered. A question is not closed here, and the check of
    // the parent skips a dialog that has already left the tree.
    const NoticeInfo info = noticeInfo(kind);
    if (info.action && info.name(value))
        info.action(value);
    // The action may have put another notice in this one's place.
    if (info.buttons != NoticeInfo::Buttons::Question && getParent())
        destoryPopUp();
}

void alarmDialogBox::destoryPopUp() {
    lobby().destoryAlarmPopUp(kind);
}

} // namespace jolvak
