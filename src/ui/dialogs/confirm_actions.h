// What OK does in the question dialog. Each takes the dialog's value, which is known to name something.
#pragma once

#include <optional>
#include <string>

namespace jolvak {

void heroAccounts(int heroCode);
/// Sends nothing when the coins fall short.
void itemAccounts(int itemCode);
void coinAccounts(int productId);
void singleCharmAccounts(int productId);
void coupleCharmAccounts(int productId);
void friendShop(int productId);
void goldAccounts(int billCode);
void goldGiftAccounts(int billCode);

void rankAccounts(int /*unused*/);
void sendInviteMessage(int friendIndex);
void sendRequestFriendMessage(int /*unused*/);

/// What the random box holds for a roll of 0 to 999. The relay charm is of no use with a single hero.
int randomBoxPrize(int roll, int heroesOwned);

struct Party {
    std::string id;
    std::string nickName;
};

/// Nothing unless the message box is on top and one of its messages is being acted on.
std::optional<Party> otherPartyOfOpenMessage();

/// The user id that a gold gift goes to; empty when nobody has been chosen.
std::string giftReceiver();
std::string friendRequestBody();

} // namespace jolvak
