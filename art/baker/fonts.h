// The game's font files.
#pragma once

#include "art/baker/oven.h"

namespace baker {

/// `collection` is Noto Sans CJK Bold, whose Simplified Chinese face also has every Korean character.
Job fontJob(const fs::path& collection);

} // namespace baker
