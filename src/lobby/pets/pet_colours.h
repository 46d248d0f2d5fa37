// The colours in which the pet screens write grades and abilities, and the pictures that go with a grade.
#pragma once

#include "lobby/pets/pet_rules.h"
#include "state/engine_names.h"

#include <fmt/core.h>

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

/// Lies behind the grade's name.
inline std::string gradeTagFrame(PetGrade grade) {
    return fmt::format("petshop_ui_grade_{:02}.png", static_cast<int>(grade));
}

inline std::string standFrame(PetGrade grade) {
    return fmt::format("petshop_ui_petplace_{:02}.png", static_cast<int>(grade));
}

} // namespace jolvak::pet_colour
