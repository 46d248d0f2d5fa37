// The colours in which the pet screens write grades and abilities.
#pragma once

#include "lobby/pets/pet_rules.h"
#include "state/engine_names.h"

namespace jolvak::pet_colour {

inline constexpr Color3 kGreen{0, 255, 0};
inline constexpr Color3 kRed{255, 0, 0};
inline constexpr Color3 kMagenta{255, 0, 255};
inline constexpr Color3 kOrange{255, 100, 0};
inline constexpr Color3 kAzure{0, 200, 255};

/// Each screen has its own colours for the two highest grades.
constexpr Color3 ofGrade(PetGrade grade, Color3 unique, Color3 legendary) {
    switch (grade) {
    case PetGrade::Rare: return kGreen;
    case PetGrade::Unique: return unique;
    case PetGrade::Legendary: return legendary;
    default: return engine::kWhite;
    }
}

} // namespace jolvak::pet_colour
