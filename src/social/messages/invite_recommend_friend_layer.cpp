/*
 * Shows another player's profile with one button to go back and one to invite. The name comes from
 * the message, while the pictures and best scores come from the friend items held in the DAO,
 * which must be filled before setPopup runs. Both buttons close through destoryPopUp, and the
 * invites flag decides whether a notice appears on the way.
 */
#include "social/messages/invite_recommend_friend_layer.h"

#include "social/messages/message_row.h"
#include "social/players.h"
#include "state/dao.h"
#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"
#include "ui/lobby.h"
#include "ui/text/frame_names.h"

namespace jolvak {

bool InviteRecommendFriendLayer::init(std::function<void()> remove) {
    onClose = std::move(remove);
    addBackdrop();
    box = addPicture(this, "pop_ui_result_box_02.png", winSize().at(0.5f, 0.55f));

    constexpr Size kConfirm{200, 90};
    constexpr Size kInvite{330, 90};
    const float gap = 0.05f * box->getWidth();
    const Vec2 middle(winCentre().x, 0.6f * box->boundingBox().minY());
    // It closes without inviting: the way back beside the invitation.
    const auto close = [this] {
        invites = false;
        destoryPopUp();
    };
    // Each button is shifted by half of the other's width plus the gap, which centres the pair. In
    // a box 600 wide the gap is 30: this button spans -280 to -80 around the middle and the other
    // -50 to 280.
    addButton("确 认", kConfirm, middle - Vec2((kInvite.width + gap) / 2, 0), close, 0, {.role = ButtonRole::Cancel});
    addButton("초대하기", kInvite, middle + Vec2((kConfirm.width + gap) / 2, 0), [this] { destoryPopUp(); });
    return true;
}

void InviteRecommendFriendLayer::setPopup(const VeltraMessageDTO* request) {
    invites = true;
    // Clearing the box lets the pop-up be filled again. The buttons survive because they belong to
    // the layer, not to the box.
    box->removeAllChildren();
    const Size size = box->getContentSize();
    const ItemDict& items = DAO::getInstance()->friends.friendItemDict;

    const Sprite* picture = addProfilePicture(box, items.count(item::ProfileImage), size.at(0.15f, 0.45f), 1.5f);
    const std::string name = Correspondent::other(*VeltraMessageDTO::create(request)).name;
    const Vec2 namePlace = picture->getPosition() - Vec2(0, 1.1f * picture->getHeight());
    shrinkToWidth(addText(box, name, 0.07f * size.height, namePlace), 160);

    Sprite* hero = addPicture(box, heroFrame(items.count(item::PlayHero)), size.at(0.45f, 0.33f));
    hero->setScale(0.5f);
    // The offset is taken from the hero's full content size, which setScale does not change.
    addPetPicture(box, items.count(item::PlayPet), hero->getPosition() + hero->getContentSize().at(-0.2f, 0.2f), 0.3f);

    const TextStyle figures{.font = font::kScore, .anchor = kAnchorRight};
    addNumber(box, items.count(item::MaxSingleScore), 29, size.at(0.9f, 0.48f), figures);
    addNumber(box, items.count(item::MaxCoupleScore), 29, size.at(0.9f, 0.205f), figures);
}

void InviteRecommendFriendLayer::destoryPopUp() {
    if (invites)
        lobby().callAlarmPopUp(Notice::FriendRequestSent, 1);
    // The owner's callback may remove this layer, so the flag is read before it.
    onClose();
}

} // namespace jolvak
