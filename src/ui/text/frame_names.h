// The pictures that go with a number. Numbers also come from the server and from other players, so one that has no
// picture gets the first of its kind. Heroes and pets may be given by item code or by number.
#pragma once

#include <string>

namespace jolvak {

enum class BoxType;

inline constexpr int kProfilePictures = 20;

std::string profileFrame(int picture);
/// The full figure.
std::string heroFrame(int hero);
/// The small figure of a ranking row.
std::string heroRankFrame(int hero);
/// `frame` is 1 to 4.
std::string petFrame(int pet, int frame = 1);
/// The tile of a run item or a strengthened item.
std::string itemFrame(int code);
/// The tile of coins, gold or either kind of charm.
std::string currencyFrame(int currency);
/// The price tag of coins or gold; any other currency stands for real money.
std::string priceTagFrame(int currency);
/// A treasure box; `frame` runs from 1, shut, to 10, wide open.
std::string treasureFrame(BoxType kind, int frame = 1);
/// The prize of a couple race, 1 to 8.
std::string coupleGiftFrame(int gift);

} // namespace jolvak
