// Which nicknames the server takes: one that the game draws all of, on one line, and that no other player's resembles.
#pragma once

#include <string>
#include <string_view>

namespace server {

/// UTF-8 of at most 32 bytes that the game's font draws all of, that shows something and that reads in the order
/// that it is written.
bool isUsableName(std::string_view name);

/// What a name looks like: two names that a player could take for each other have the same skeleton. What the game
/// does not draw, blanks at either end, full-width forms, letters of another script that look alike and characters
/// that the game's font draws alike do not count.
std::string skeletonOf(std::string_view name);

using SkeletonRule = std::string (*)(std::string_view name);

/// What stored skeletons were made by: the answers of `rule` on names that try every part of it, what the font
/// draws and draws alike, and the version of Unicode's data. Stored skeletons are made again whenever it changes.
std::string skeletonData(SkeletonRule rule = skeletonOf);

} // namespace server
