// Who or what a dialog speaks of. Each function takes the dialog's value, and gives nothing when that names nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jolvak::subject {

using Name = std::optional<std::string>;
using Source = Name (*)(int value);

/// For a text that names nothing, and so cannot lack it.
Name none(int value);
Name number(int value);
Name charmKind(int value);

Name item(int code);
Name product(int productId);
Name goldPack(int billCode);
Name mission(int slotCode);

Name rankedPlayer(int row);
Name sampleRanked(int rowFromOne);
Name sampleFriend(int rowFromOne);
Name messengerFriend(int index);
/// The other party of the open message, or else a recommended friend.
Name requestedFriend(int index);

/// The name with every amount in it grouped as the shop shows amounts: "铜币5000两" gives "铜币5,000两".
Name withGroupedAmounts(const Name& name);

/// Puts the name, or nothing, in place of the text's "{}".
std::string fill(std::string_view text, const Name& name);

} // namespace jolvak::subject
