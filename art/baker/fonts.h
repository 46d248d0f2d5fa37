// The game's font files.
#pragma once

#include "art/baker/oven.h"

namespace baker {

/// `collection` is Noto Sans CJK Bold, whose Simplified Chinese face also has every Korean character.
Job fontJob(const fs::path& collection);

/// Writes the C++ table of what the shipped face of `collection` draws for each character that it has, so that the
/// game and the server judge a name by what the game will show of it.
void writeInkTable(const fs::path& collection, const fs::path& source);

} // namespace baker
