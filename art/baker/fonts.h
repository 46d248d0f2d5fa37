// The game's font files.
#pragma once

#include "art/baker/oven.h"

namespace baker {

/// `collection` is Noto Sans CJK Bold, whose Simplified Chinese face also has every Korean character.
Job fontJob(const fs::path& collection);

/// Writes the C++ table of what the shipped face of `collection` draws for each character that it has, so that the
/// game and the server judge a name by what the game will show of it.
void writeInkTable(const fs::path& collection, const fs::path& source);

/// Writes the C++ table of the characters that the shipped face draws alike, so that the server takes no name that
/// the game draws as another's.
void writeLookAlikeTable(const fs::path& collection, const fs::path& source);

} // namespace baker
