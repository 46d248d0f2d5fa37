/*
 * Works out grades, prices, draws and ability texts from the catalogues and the inventory, and
 * keeps no state of its own. An ability's strength is counted in whole steps of level times grade,
 * and turned into text by the kAbilities table at the very end. abilitiesOf lists one pet by
 * itself, while compareAbilities sets two against each other; both go through the same helpers.
 */
#include "lobby/pets/pet_rules.h"

#include "engine/base/log.h"
#include "state/items/catalogues.h"
#include "state/items/inventory.h"
#include "state/util/text.h"
#include "ui/weighted_roll.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace jolvak {
namespace {

using enum PetGrade;

// The weights add up to 1000, to match a roll of 0 to 999, so Unique is asked for once in a
// hundred draws. Legendary has no entry.
constexpr Chance<PetGrade> kDrawChances[] = {{700, Common}, {290, Rare}, {10, Unique}};

struct Ability {
    int kind = 0;
    double step = 0; ///< in `unit`, for each level and grade
    std::string_view unit;
    bool isBonus = false; ///< the shop writes it with a plus
    int decimals = 1;
    std::string_view shopUnit = unit;
};

// clang-format off
constexpr Ability kAbilities[] = {
    {1,  1,    "%"},                      // height score
    {2,  1,    "%"},                      // distance score
    {3,  1,    "%", false, 1, "秒"},      // judgement score
    {4,  1,    "%"},                      // fever charge
    {5,  0.2,  "秒"},                     // fever duration
    {6,  1,    "%"},                      // coins at the end
    {7,  1,    "m"},                      // lead after a fever
    {8,  0.5,  "m",  true},               // lead after a super mode
    {9,  0.2,  "秒", true},               // red mode's time
    {10, 0.2,  "秒", true},               // black mode's time
    {11, 0.2,  "秒", true},               // green mode's time
    {12, 2,    "m",  true},               // greatest lead
    {13, 0.25, "",   true, 2},            // jump speed
    {14, 1,    "%",  true},               // chance of two more coins
    {15, 0.5,  "%",  true},               // chance of two more metres
    {16, 1,    "%",  true},               // chance of a Perfect
    {17, 1.5,  "%",  true},               // chance of multiplied points
    {18, 0.5,  "%",  true},               // chance of multiplied coins
    {19, 0.25, "%",  true, 2},            // chance of the reaper's strike
};
// clang-format on

/// The kinds beyond the table are only names.
constexpr int kLastKind = 23;

/// 0 for none.
int kindIn(PetAtLevel owner, int slot) {
    return owner.pet ? owner.pet->getAbillityID(slot) : 0;
}

bool has(PetAtLevel owner, int kind) {
    return owner.pet && (owner.pet->nState1 == kind || owner.pet->nState2 == kind || owner.pet->nState3 == kind);
}

// A Rare pet (2) at level 3 has 6 steps; for kind 5, at 0.2 a step, that makes 1.2. Without the
// ability, or without a pet, it is 0, so a comparison needs no special case.
int stepsOf(PetAtLevel owner, int kind) {
    return has(owner, kind) ? owner.level * owner.pet->nPetGrade : 0;
}

/// The multipliers have their factor in their name.
std::string nameOf(PetAtLevel owner, int kind) {
    // Needs an owner with a pet; the callers have found the kind on that pet before. The factor is
    // the grade plus one, from 2 for Common to 5 for Legendary.
    return fillNumber(catalogues().text(text_type::PetAbility + kind), owner.pet->nPetGrade + 1);
}

// Null for kinds 20 to 23, whose lines then have a name and no value.
const Ability* findAbility(int kind) {
    const auto found = std::ranges::find(kAbilities, kind, &Ability::kind);
    return found == std::end(kAbilities) ? nullptr : found;
}

// A negative number brings its own minus, so comparedLine passes a sign just for a lead above
// zero. Losses pass positive steps together with a minus.
std::string amount(std::string_view sign, const Ability& ability, int steps, std::string_view unit) {
    return fmt::format("{}{:.{}f}{}", sign, steps * ability.step, ability.decimals, unit);
}

AbilityLine plainLine(PetAtLevel owner, int kind, std::string_view sign) {
    const Ability* ability = findAbility(kind);
    return {nameOf(owner, kind), ability ? amount(sign, *ability, stepsOf(owner, kind), ability->unit) : ""};
}

// For kind 13, a Unique pet at level 2 has 6 steps and a Rare play pet at level 5 has 10. The
// value is +1.50, the lead of -4 steps becomes -1.00, and the line is marked as worse. Equal steps
// leave the difference empty.
AbilityLine comparedLine(PetAtLevel shown, PetAtLevel play, int kind) {
    AbilityLine line{nameOf(shown, kind)};
    if (const Ability* ability = findAbility(kind)) {
        const int steps = stepsOf(shown, kind);
        const int lead = steps - stepsOf(play, kind);
        line.value = amount(ability->isBonus ? "+" : "", *ability, steps, ability->shopUnit);
        if (lead != 0)
            line.difference = amount(lead > 0 ? "+" : "", *ability, lead, ability->shopUnit);
        line.isWorse = lead < 0;
    }
    return line;
}

} // namespace

std::string_view gradeName(PetGrade grade) {
    switch (grade) {
    case Common: return "一般";
    case Rare: return "稀有";
    case Unique: return "独特";
    case Legendary: return "传说";
    }
    // gradeOf casts the number unchecked, so a grade outside the four ends here with an empty
    // name.
    return {};
}

std::string familyName(int family) {
    return catalogues().text(text_type::PetFamily + family);
}

bool isSecret(const VeltraPetObjDTO& pet) {
    return gradeOf(pet) == Legendary && inventory().count(pet.code()) <= 0;
}

int petDrawPrice() {
    const VeltraPointItemDTO* bottle = catalogues().pointItemDict.find(item::PetBottle);
    // The price is 0 when the catalogue has no entry for the bottle.
    return bottle ? bottle->nProductPrice : 0;
}

int petUpgradeCost(const VeltraPetObjDTO& pet, int level) {
    return petLevelCost(pet.nUpgradeCost, level);
}

int rollPetGrade() {
    const int roll = rollFor(kDrawChances);
    engine::log::debug("randGradeNum:{}", roll);
    return roll;
}

List<VeltraPetObjDTO> drawPool(const List<VeltraPetObjDTO>& pets, int roll) {
    std::map<PetGrade, List<VeltraPetObjDTO>> pools;
    for (VeltraPetObjDTO* pet : pets)
        pools[gradeOf(*pet)].push_back(pet);
    // Indexing the map adds an empty list for a grade without pets, so the sizes here and the loop
    // below need no lookup check.
    engine::log::debug("pet count = {}, {}, {}", pools[Common].size(), pools[Rare].size(), pools[Unique].size());

    // The grade asked for comes first, then the rest from the lowest. If the roll asks for Unique
    // and the list has none, the Common pets are returned. Legendary pets are sorted into a pool
    // that is not looked at.
    for (const PetGrade grade : {prizeFor(kDrawChances, roll), Common, Rare, Unique}) {
        if (!pools[grade].empty())
            return pools[grade];
    }
    return {};
}

std::vector<AbilityLine> abilitiesOf(PetAtLevel shown) {
    std::vector<AbilityLine> lines;
    // Slots count from 1, and an empty one gives 0 and is skipped.
    for (int slot = 1; slot <= VeltraPetObjDTO::kAbilitySlots; ++slot) {
        if (const int kind = kindIn(shown, slot); kind > 0) {
            lines.push_back(plainLine(shown, kind, ""));
            engine::log::debug("펫 도감 텍스트 = {}, {}", lines.back().name, kind);
        }
    }
    return lines;
}

AbilityComparison compareAbilities(PetAtLevel shown, PetAtLevel play) {
    for (int slot = 1; slot <= VeltraPetObjDTO::kAbilitySlots; ++slot) {
        engine::log::debug("check the pet abil = {}, {}", slot, kindIn(shown, slot));
        engine::log::debug("check the pet abil2 = {}, {}", slot, kindIn(play, slot));
    }

    AbilityComparison comparison;
    // Goes by kind and not by slot, so an ability held in two slots gets one line, and one that
    // both pets have is a gain, even where the shown pet is weaker. Without a play pet there are
    // no losses.
    for (int kind = 1; kind <= kLastKind; ++kind) {
        if (has(shown, kind))
            comparison.gains.push_back(comparedLine(shown, play, kind));
        else if (has(play, kind))
            comparison.losses.push_back(plainLine(play, kind, "-"));
    }
    return comparison;
}

} // namespace jolvak
