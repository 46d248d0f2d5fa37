// The sprite sheets that a run needs in the frame cache.
#pragma once

#include "run_view/run_types.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jolvak {

struct Lineup;
class RunParty;

/// The sheet of the pop-ups, which one may open at any moment.
constexpr const char* kPopUpSheet = "GamePopup";
/// The sheet of the result board and boasting, which follow the end of a run.
constexpr const char* kResultSheet = "GameResult";

std::vector<std::string> sheetsOf(const Lineup& lineup);

/// The sheet of a hero's pictures, by name.
std::string heroSheet(CharacterNumber hero);
/// The sheet of the pictures that a run shows of a pet.
std::string petSheet(int petNumber);

/// Brings the pictures of the named sheets onto the graphics device a step a call, while what is on the screen leaves
/// room, so that the frame that first shows them does not pay for all of it at once. Call it every frame until then.
void prepareSheets(std::span<const std::string_view> names);
void prepareSheet(std::string_view name);
/// Those of the climb, with its hero and pet: what a pop-up hides, and what the ending shows.
void prepareClimbSheets(const RunParty& party);
/// Those of what may open during play. A trial run shows its result with no catch to hide the wait.
void preparePopUpSheets(const RunParty& party);

} // namespace jolvak
