// What the social pop-ups' lists have in common: the well that they lie in, and how they are paged.
#pragma once

#include "state/engine_names.h"

namespace jolvak {

inline constexpr int kRecordsPerPage = 10;
inline constexpr int kRowsInUse = 7;

/// Of a list as wide as its pop-up.
inline constexpr Size kWideWell{930, 450};
inline constexpr Size kWideRow{907, 90};

/// A list that is added afterwards at this order lies between the well and its rim.
inline constexpr int kListZ = 1;

/// A dark well, with a rim that covers the cut edges of the list.
void addListBox(Node* popUp, Size size, Vec2 place);

/// Scenery in the lower corners of a well, which shows where the list is short.
void addWellScenery(Node* well);

/// The part of a wide well that lies inside its rim.
Rect wideListWindow(Vec2 wellPlace);

} // namespace jolvak
