// Sorts the received messages into the lists of the message box.
#pragma once

#include "soap/requests.h"
#include "state/records/item.h"

namespace jolvak {

/// What is left to be sent.
struct RoutingResult {
    List<VeltraItemDTO> changedRows; ///< the couple score rows, with their pending counts
    std::vector<SoapRequests::Friend> friendsToAdd;
};

/// Ages are measured from the last server time. Refuses the messages that have expired, and sends the race results
/// that are new records of the week.
RoutingResult routeMessages();

} // namespace jolvak
