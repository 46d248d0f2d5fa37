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

void Recv_PurchasePack(const Exchange& exchange) {
    switch (exchange.type) {
    case Request::PurchaseCoin: takeBalances(exchange.reply, {item::Coins, item::Gold}); break;
    case Request::PurchasePlayPoint: takeBalances(exchange.reply, {item::SingleCharms, item::Gold}); break;
    default: takeBalances(exchange.reply, {item::Gold}); break;
    }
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
