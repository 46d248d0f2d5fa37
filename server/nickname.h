// Which nicknames the server takes: one that shows something, on one line, and that no other player's resembles.
#pragma once

#include <string>
#include <string_view>

namespace server {

/// UTF-8 of at most 32 bytes, on one line, that shows something and reads in the order that it is written.
bool isUsableName(std::string_view name);

/// What a name looks like: two names that a player could take for each other have the same skeleton. Invisible
/// characters, blanks at either end, full-width forms and letters of another script that look alike do not count.
std::string skeletonOf(std::string_view name);

/// The data and the rules that skeletons are made by: stored skeletons are made again when either changes.
std::string skeletonData();

} // namespace server
