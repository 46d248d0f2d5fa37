#include "net/purchase_reporter.h"
#include "net/replies/handlers.h"
#include "net/replies/reply_items.h"
#include "store/item_changes.h"

namespace jolvak {
namespace {

/// Stores what was bought together with what it cost, so that a crash cannot keep one without the other.
void settle(const Exchange& exchange, std::initializer_list<int> currencies, const std::function<void()>& deliver) {
    const ItemBatch batch;
    deliver();
    takeBalances(exchange.reply, currencies);
    exchange.layer.doneFlag = true;
}

/// The last digit of a status that is not the success code.
enum class Refusal : char { NotAllowed = '2', Invalid = '3' };

bool isRefusal(const Reply& reply, Refusal refusal) {
    return reply.status().ends_with(static_cast<char>(refusal));
}

std::string purchaseIdOf(const Exchange& exchange) {
    return Reply::ofMembers(exchange.members).text("purchaseId");
}

void revealPet(const Exchange& exchange, void (*deliver)(int code)) {
    settle(exchange, {item::Coins}, [&] { deliver(exchange.reply.number("petCode")); });
    tellLobby(&LobbyScreen::onPetDrawn);
    tellLobby(&LobbyScreen::UpdateUserData);
}

} // namespace

void Recv_PurchaseCharacter(const Exchange& exchange) {
    // The reply does not name the hero, and the shop may have gone or turned to another by now.
    const int hero = Reply::ofMembers(exchange.members).number("chaCode");
    settle(exchange, {item::Gold, item::Coins}, [hero] {
        const bool known = changeItem(hero, [](VeltraItemDTO& row) {
            row.nItemCount = 1;
            row.nItemAttr = 1;
        });
        if (known && inventory().count(item::RelayHero) == 0)
            setItemCount(item::RelayHero, hero);
    });
    tellLobby(&LobbyScreen::onHeroBought, hero);
    tellLobby(&LobbyScreen::destoryConfirmPopUp);
}

void Recv_UpgradeCharacter(const Exchange& exchange) {
    settle(exchange, {item::Coins}, [&] { addItemCount(exchange.reply.number("chaCode"), 1); });
    tellLobby(&LobbyScreen::UpdateUserData);
    tellLobby(&LobbyScreen::onHeroUpgraded);
}

void Recv_PurchasePet(const Exchange& exchange) {
    revealPet(exchange, grantPet);
}

void Recv_PurchaseOwnedPet(const Exchange& exchange) {
    revealPet(exchange, raisePet);
}

void Recv_UpgradePet(const Exchange& exchange) {
    settle(exchange, {item::Coins}, [&] { addItemCount(exchange.reply.number("petCode"), 1); });
    tellLobby(&LobbyScreen::onPetUpgraded);
    tellLobby(&LobbyScreen::UpdateUserData);
}

void Recv_PurchaseGameItem(const Exchange& exchange) {
    const int code = exchange.reply.number("itemCode");
    settle(exchange, {item::Coins}, [&] { setItemCount(code, exchange.reply.number("itemCount")); });
    tellLobby(&LobbyScreen::destoryConfirmPopUp);
    tellLobby(&LobbyScreen::UpdateUserData);
    if (code > item::StrongItemSlot || exchange.layer.purchaseContext == item::RandomBox)
        tellLobby(&LobbyScreen::openRandomBox);
}

void Recv_RefusedGameItem(const Exchange& exchange) {
    // The server's only rule for a run item is its price: the shop tells of that as it does before asking.
    if (isRefusal(exchange.reply, Refusal::NotAllowed)) {
        tellLobby(&LobbyScreen::destoryConfirmPopUp);
        tellLobby(&LobbyScreen::callAlarmPopUp, Notice::NotEnoughCoins, exchange.layer.purchaseContext);
    } else {
        reportFailure(exchange.layer, exchange.type);
    }
    exchange.layer.doneFlag = true;
}

void Recv_PurchaseGold(const Exchange& exchange) {
    takeBalances(exchange.reply, {item::Gold});
    PurchaseReporter::getInstance().onCredited(purchaseIdOf(exchange));
    tellLobby(&LobbyScreen::UpdateUserData);
    if (exchange.inBackground)
        return;
    exchange.layer.doneFlag = true;
    tellLobby(&LobbyScreen::destoryConfirmPopUp);
}

void Recv_RefusedGold(const Exchange& exchange) {
    // Paid for all the same: unless the server can never credit it, it is reported again after the next login.
    const bool forGood = isRefusal(exchange.reply, Refusal::Invalid);
    PurchaseReporter::getInstance().onRefused(purchaseIdOf(exchange), forGood);
    // A report in the background stays pending as it is, unseen: only the player who waits is told.
    if (exchange.inBackground)
        return;
    exchange.layer.doneFlag = true;
    tellLobby(&LobbyScreen::destoryConfirmPopUp);
    if (!forGood)
        tellLobby(&LobbyScreen::callAlarmPopUp, Notice::PoorConnection, 1);
    else
        exchange.layer.setLoadingString(ServerLoadingLayer::kFailureToast);
}

void Recv_PurchasePack(const Exchange& exchange) {
    const int bought = exchange.type == Request::PurchaseCoin ? item::Coins : item::SingleCharms;
    takeBalances(exchange.reply, {bought, item::Gold});
    exchange.layer.doneFlag = true;
    tellLobby(&LobbyScreen::UpdateUserData);
    tellLobby(&LobbyScreen::destoryConfirmPopUp);
}

void Recv_PurchaseRandomBox(const Exchange& exchange) {
    const Reply& reply = exchange.reply;
    settle(exchange, {item::Coins, item::Gold}, [&] {
        const int code = reply.number("itemCode");
        if (reply.number("itemType") != item_type::StrongItem)
            setItemCount(code, reply.number("itemCount"));
        else if (addItemCount(code, 1))
            setItemCount(item::StrongItemSlot, code);
        grantPet(reply.number("petCode"));
    });
    tellLobby(&LobbyScreen::UpdateUserData);
    tellLobby(&LobbyScreen::onTreasureBoxBought);
}

} // namespace jolvak
