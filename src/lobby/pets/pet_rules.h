// What pets cost, what their abilities are worth, and which ones a draw can give.
#pragma once

#include "state/containers.h"
#include "state/items/progression.h"
#include "state/records/definitions.h"

#include <string>
#include <vector>

namespace jolvak {

enum class PetGrade { Common = 1, Rare = 2, Unique = 3, Legendary = 4 };

inline constexpr int kPetFamilies = 8;
inline constexpr int kPetGrades = 4;

inline PetGrade gradeOf(const VeltraPetObjDTO& pet) {
    return static_cast<PetGrade>(pet.nPetGrade);
}
std::string_view gradeName(PetGrade grade);
std::string familyName(int family);
/// A legendary pet stays a secret until it is owned.
bool isSecret(const VeltraPetObjDTO& pet);

/// In coins.
int petDrawPrice();
/// In coins, from `level` to the next.
int petUpgradeCost(const VeltraPetObjDTO& pet, int level);

/// A roll for `drawPool`.
int rollPetGrade();
/// The pets of the grade that a roll of 0 to 999 asks for, or else of the lowest grade that has any. Legendary pets
/// are never drawn, so this may be empty.
List<VeltraPetObjDTO> drawPool(const List<VeltraPetObjDTO>& pets, int roll);

struct PetAtLevel {
    const VeltraPetObjDTO* pet = nullptr; ///< null for no pet
    int level = 0;
};

/// An ability that is only a name has no value.
struct AbilityLine {
    std::string name;
    std::string value{};
    std::string difference{};
    bool isWorse = false;
};

struct AbilityComparison {
    std::vector<AbilityLine> gains;  ///< the shown pet's, measured against the play pet's
    std::vector<AbilityLine> losses; ///< those that only the play pet has
};

/// In the order of the pet's slots.
std::vector<AbilityLine> abilitiesOf(PetAtLevel shown);
/// In the order of the abilities' numbers.
AbilityComparison compareAbilities(PetAtLevel shown, PetAtLevel play);

} // namespace jolvak
