// Decides, by a request's type and its reply's status, what becomes of the reply.
#pragma once

#include "net/reply.h"
#include "net/request.h"

namespace jolvak {

class ServerLoadingLayer;

/// A request together with its reply.
struct Exchange {
    ServerLoadingLayer& layer;
    Request type;
    std::string_view members; ///< as they were sent
    const Reply& reply;
    bool inBackground = false; ///< nobody waits for it: nothing is shown, and `doneFlag` stays as it is
};

void dispatchReply(const Exchange& exchange);

/// Tells the player that the request came to nothing, and frees the screen that was waiting for it.
void reportFailure(ServerLoadingLayer& layer, Request type);
/// Frees the screen of a request that was not sent because its request code could not be kept, and tells why: with
/// the notice in the lobby, with the toast elsewhere.
void reportCodeNotKept(ServerLoadingLayer& layer, Request type);

} // namespace jolvak
