/*
 * Looks up who a player is in the shared `DAO` and adds the matching pictures to a parent node.
 * The lookups return pointers and references into the stored records, so use them at once and do
 * not keep them across a reload.
 */
#include "social/players.h"

#include "host/picture_sprites.h"
#include "state/dao.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

namespace jolvak {

const std::string& ownId() {
    return DAO::getInstance()->account.veltraUserInfo->strAuthSeq;
}

const VeltraRankDTO* rankingEntryOf(const std::string& userId) {
    return DAO::getInstance()->rankings.rankInfoDict.find(userId);
}

const KakaoDTO* messengerFriendOf(const VeltraRankDTO* entry) {
    if (!entry || !entry->bRankFlag)
        return nullptr;
    // The messenger's dictionary is keyed by `strUserName2`, not by the user id that finds the
    // ranking entry.
    return DAO::getInstance()->messenger.kakaoAppFriendDict.find(entry->strUserName2);
}

const KakaoDTO* messengerSelf() {
    const DAO& dao = *DAO::getInstance();
    return dao.account.myRowKind == Account::RowKind::Messenger ? dao.getKakaoMyData() : nullptr;
}

const std::string& ownNickname() {
    const KakaoDTO* self = messengerSelf();
    // The messenger name wins when the player goes by it; otherwise the account's own nickname is
    // used.
    return self ? self->nickName : DAO::getInstance()->account.veltraUserInfo->strNickName;
}

Sprite* addProfilePicture(Node* parent, int picture, Vec2 place, float scale) {
    Sprite* sprite = addPicture(parent, profileFrame(picture), place);
    sprite->setScale(scale);
    return sprite;
}

Sprite* addMessengerPicture(Node* parent, const KakaoDTO& user, Vec2 place, float scale) {
    KakaoImageSprite* sprite = parent->addChildAt(KakaoImageSprite::create(), place);
    sprite->setScale(scale);
    sprite->initSendWithURL(user.imageUrl);
    return sprite;
}

Sprite* addPetPicture(Node* parent, int petCode, Vec2 place, float scale) {
    Sprite* sprite = addPicture(parent, petFrame(petCode), place);
    sprite->setScale(scale);
    // The sprite is made even for a code that is no pet's, so callers get a node in either case.
    sprite->setVisible(item::Pets.contains(petCode));
    return sprite;
}

} // namespace jolvak
