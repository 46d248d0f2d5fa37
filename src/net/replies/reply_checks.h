// Whether a reply holds everything that its handler reads, so that it can be applied whole.
#pragma once

#include "net/reply.h"
#include "net/request.h"

namespace jolvak {

/// True when a status is present and, on a status whose handler applies the reply, every member that the handler
/// reads is present with the right kind, no count or balance is negative, and each list reads whole. A reply that is
/// not whole is a failed exchange: nothing of it may be applied.
bool replyIsWhole(Request type, const Reply& reply);

/// Whether its status is one whose handler applies the reply: the success code, or another that means success too.
bool replyIsApplied(Request type, const Reply& reply);

} // namespace jolvak
