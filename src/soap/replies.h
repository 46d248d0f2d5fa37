// What the reply handlers of the SOAP clients have in common.
#pragma once

#include "soap/protocol/packets.h"

#include <functional>

namespace jolvak {

struct VeltraCashItemDTO;
struct VeltraItemDTO;
struct VeltraPointItemDTO;

/// False for a reply that reports an error, which is logged. The player is told of a nickname that is taken.
bool checkReply(const Brisk::CPK_Base& reply);

/// What a reply means to every client: the server's time, the end of an account, the time to the next ranking.
void takeCommonFields(const Brisk::CPK_Base& reply);

/// One row of a client's table of handlers. The handler's argument says which kind it is for.
template <class Client>
struct ReplyHandler {
    template <class Packet>
    ReplyHandler(void (Client::*handler)(const Packet&))
        : kind(Packet::kKind), run([handler](Client& client, const Brisk::CPK_Base& reply) {
              (client.*handler)(Brisk::as<Packet>(reply));
          }) {}

    Brisk::PacketKind kind;
    std::function<void(Client&, const Brisk::CPK_Base&)> run;
};

/// Takes the common fields, which is all there is to do for a kind that has no handler.
template <class Client, std::size_t Count>
void handleReply(Client& client, const ReplyHandler<Client> (&handlers)[Count], const Brisk::CPK_Base& reply) {
    takeCommonFields(reply);
    for (const ReplyHandler<Client>& handler : handlers) {
        if (handler.kind == reply.kind())
            handler.run(client, reply);
    }
}

/// Replaces the list of all friends and its two dictionaries.
void replaceFriends(const Brisk::CPK_UserFriendsInfo& reply);
void replaceTexts(const Brisk::CPK_TextInfo& reply);
/// Updates the inventory in memory and gives the code of the last row that it has, if any.
std::optional<int> updateInventory(const Brisk::CPK_ItemsData& reply);

VeltraItemDTO* makeItem(const Brisk::CItemSub& row, std::string authSeq);
VeltraCashItemDTO* makeCashItem(const Brisk::CShopSub& row);
VeltraPointItemDTO* makePointItem(const Brisk::CPointShopSub& row);

/// The player's user id on the SOAP server.
const std::string& ownAuthSeq();
/// The number of the server's current week, under which couple-race records are kept.
std::string serverWeek();

} // namespace jolvak
