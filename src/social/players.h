// Who a player is, and the pictures that the social screens show of one.
#pragma once

#include "state/engine_names.h"

#include <string>

namespace jolvak {

struct KakaoDTO;
struct VeltraRankDTO;

/// A profile picture in a row is half its size.
inline constexpr float kRowPictureScale = 0.5f;

const std::string& ownId();
inline bool isOwnId(std::string_view userId) {
    return userId == ownId();
}

/// Null for a player who is not in the current ranking.
const VeltraRankDTO* rankingEntryOf(const std::string& userId);

/// Null unless the entry is that of a friend whom the messenger knows. `entry` may be null.
const KakaoDTO* messengerFriendOf(const VeltraRankDTO* entry);
/// Null unless the player goes by their messenger name and picture.
const KakaoDTO* messengerSelf();
const std::string& ownNickname();

Sprite* addProfilePicture(Node* parent, int picture, Vec2 place, float scale = kRowPictureScale);
/// Empty until the download ends.
Sprite* addMessengerPicture(Node* parent, const KakaoDTO& user, Vec2 place, float scale = kRowPictureScale);
/// Hidden when the code is no pet's.
Sprite* addPetPicture(Node* parent, int petCode, Vec2 place, float scale);

} // namespace jolvak
