/*
 * Builds the record and item slots with which a run starts, from the inventory and the content
 * definitions. RunSetup::prepare makes a fresh GameData, applies the hero, chooses items for the
 * start type, then adds pet, streak and message. The helpers above it are table lookups that turn
 * codes into slots, abilities and bonuses. RunHistory separately keeps the box and play count.
 */
#include "state/run_setup.h"

#include "engine/base/log.h"
#include "state/items/catalogues.h"
#include "state/items/inventory.h"
#include "state/items/progression.h"

#include <algorithm>

namespace jolvak {
namespace {

using enum InGameItemType;

/// A trial run shows hero and pet at their best.
constexpr int kTrialLevel = 10;
constexpr float kStreakRate = 0.05f;

/// What a hero definition's "stateKind1" can name: one for each of the record's state values.
enum class HeroBonus { LandingCoins = 2, GreatestLead = 3, SuperModeTime = 4, Gravity = 5 };

struct HeroTraits {
    int number = 0;
    int perfectLimit = 0;
    int trialPet = 0;
};

// The first row doubles as the fallback for unknown heroes, so it must stay first.
constexpr HeroTraits kHeroTraits[] = {{1, 50}, {2, 40, 2022}, {3, 30, 2020}, {4, 30, 2024}, {5, 25, 2019}};

// The position of a kind here is its slot index in GameItemSlots, so reordering this list moves
// items to other slots.
constexpr GameItemSlots kSlotKinds = {
    StrongDistanceUp, DistanceUp, BigJump,    StrongStartFever,  StartFever,  StrongShield, Shield,    RelayAmulet,
    StrongLastFever,  LastFever,  LastChance, StrongTimingShoes, TimingShoes, ScoreBonus,   CoinBonus,
};

struct RunItem {
    int code = 0;
    InGameItemType kind = None;
};

constexpr RunItem kRunItems[] = {
    {item::StartFever, StartFever},   {item::Shield, Shield},         {item::TimingShoes, TimingShoes},
    {item::RelayAmulet, RelayAmulet}, {item::LastFever, LastFever},   {item::DistanceUp, DistanceUp},
    {item::BigJump, BigJump},         {item::LastChance, LastChance},
};

/// An ability is a value of level x factor x grade, or a flag that may bring an item along.
struct PetAbility {
    int number = 0;
    // A row sets either this or the flag. applyAbility writes through this pointer whenever the
    // flag is null, so a row with neither would dereference a null member pointer.
    float GameData::*value = nullptr;
    float factor = 0;
    bool GameData::*flag = nullptr;
    InGameItemType brings = None;
};

constexpr int kScoreMultiplier = 17;
constexpr int kCoinMultiplier = 18;

constexpr PetAbility kPetAbilities[] = {
    {1, &GameData::petAbility1, 0.01f},
    {2, &GameData::petAbility2, 0.01f},
    {3, &GameData::petAbility3, 0.01f},
    {4, &GameData::petAbility4, 0.01f},
    {5, &GameData::petAbility5, 0.2f},
    {6, &GameData::petAbility6, 0.01f},
    {7, &GameData::petAbility7, 1},
    {8, &GameData::petAbility8, 0.5f},
    {9, &GameData::petAbility9, 2},
    {10, &GameData::petAbility10, 2},
    {11, &GameData::petAbility11, 2},
    {12, &GameData::petAbility12, 2},
    {13, &GameData::petAbility13, 0.25f},
    {14, &GameData::petAbility14, 0.01f},
    {15, &GameData::petAbility15, 0.005f},
    {16, &GameData::petAbility16, 0.01f},
    {kScoreMultiplier, &GameData::petAbility17, 0.015f},
    {kCoinMultiplier, &GameData::petAbility18, 0.005f},
    {19, &GameData::petAbility19, 0.0025f},
    {.number = 20, .flag = &GameData::petFlag20},
    {.number = 21, .flag = &GameData::petFlag21, .brings = StartFever},
    {.number = 22, .flag = &GameData::petFlag22, .brings = LastFever},
    {.number = 23, .flag = &GameData::petFlag23, .brings = BigJump},
};

const PetAbility* findAbility(int number) {
    const auto found = std::ranges::find(kPetAbilities, number, &PetAbility::number);
    return found == std::end(kPetAbilities) ? nullptr : found;
}

void applyAbility(GameData& record, int number, int level, int grade) {
    engine::log::debug("type = {}", number);
    const PetAbility* ability = findAbility(number);
    // A number without a row, such as the 0 of an empty slot, changes nothing.
    if (!ability)
        return;
    // A flag ignores level and grade. A value multiplies them: ability 5 at level 10 and grade 3
    // gives 10 x 0.2 x 3 = 6.
    if (ability->flag)
        record.*ability->flag = true;
    else
        record.*ability->value = static_cast<float>(level) * ability->factor * static_cast<float>(grade);

    // Two abilities also carry a count that depends on grade alone: at grade 3 the score
    // multiplier gets 3 and the coin multiplier 4.
    if (number == kScoreMultiplier)
        record.petAbility17Count = grade <= 2 ? 2 : 3;
    if (number == kCoinMultiplier)
        record.petAbility18Count = grade + 1;
}

/// The bonuses add up to level 5. A longer streak gives none.
void applyStreak(GameData& record, int level) {
    // Each case falls through to the lower ones: level 3 sets bonusLevel3 to 1 and both
    // bonusLevel2 and bonusLevel1 to 0.05. Level 0 matches no case.
    switch (level) {
    case 5: record.bonusLevel5 = 1; [[fallthrough]];
    case 4: record.bonusLevel4 = 1; [[fallthrough]];
    case 3: record.bonusLevel3 = 1; [[fallthrough]];
    case 2: record.bonusLevel2 = kStreakRate; [[fallthrough]];
    case 1: record.bonusLevel1 = kStreakRate; break;
    default: break;
    }
}

/// An unknown hero has those of the first.
const HeroTraits& traitsOf(int heroNumber) {
    const auto found = std::ranges::find(kHeroTraits, heroNumber, &HeroTraits::number);
    return found == std::end(kHeroTraits) ? kHeroTraits[0] : *found;
}

/// What a run item goes into the run as; `None` when it is not owned or is of no use to this run.
InGameItemType usableKind(const Inventory& inventory, int code) {
    const auto runItem = std::ranges::find(kRunItems, code, &RunItem::code);
    if (runItem == std::end(kRunItems) || inventory.count(code) <= 0)
        return None;
    // The count of the StrongItemSlot row is the code of the chosen strong item, not a quantity.
    if (item::isReplacedBy(code, inventory.count(item::StrongItemSlot)))
        return None;
    // A relay needs a second hero to hand over to, so the amulet is refused with fewer than two
    // owned heroes or with no relay hero chosen.
    if (runItem->kind == RelayAmulet && (inventory.heroesOwned() < 2 || inventory.count(item::RelayHero) == 0))
        return None;
    return runItem->kind;
}

void take(GameItemSlots& slots, InGameItemType kind) {
    // Each kind has one fixed slot, so taking it twice, once through the pet and once from the
    // inventory, still fills a single slot.
    const auto slot = std::ranges::find(kSlotKinds, kind);
    if (slot != kSlotKinds.end())
        slots[slot - kSlotKinds.begin()] = kind;
}

} // namespace

void RunSetup::prepare(int heroCode, StartType startType, FriendType friendType, const VeltraMessageDTO* message) {
    // The message may be the old record's own, so that record goes last.
    const engine::Ref<GameData> previous = std::exchange(gameData, GameData::create());
    // Hero and start type must be in the record before applyPet runs, since it reads both from
    // there.
    gameData->heroID = heroCode;
    gameData->StartType = startType;
    gameData->FriendType = friendType;

    // Kept because applyHero overwrites the distance; start types other than trial, single and
    // couple get this default back.
    const float defaultDistance = gameData->distance;
    applyHero(*gameData, heroCode, startType == StartType::Trial);
    if (startType == StartType::Trial)
        takeTrialItems();
    else if (startType == StartType::Single || startType == StartType::Couple ||
             startType == StartType::CoupleFromPartner)
        takeOwnedItems();
    else
        gameData->distance = defaultDistance;

    applyPet();
    applyStreak(*gameData, inventory.count(item::BonusLevel));
    if (message)
        gameData->MsgSet(message);
}

void RunSetup::takeOwnedItems() {
    gameItemSlots = {};
    const int strongItem = inventory.count(item::StrongItemSlot);
    // Strong items need no table: their item code is itself the InGameItemType value.
    if (item::StrongItems.contains(strongItem))
        take(gameItemSlots, static_cast<InGameItemType>(strongItem));

    // Only the pet's second state is checked for an item to bring. That item goes in without a
    // look at how many the player owns.
    if (const VeltraPetObjDTO* pet = content.petObjDict.find(inventory.count(item::PlayPet))) {
        if (const PetAbility* second = findAbility(pet->nState2))
            take(gameItemSlots, second->brings);
    }

    const int listed = static_cast<int>(content.views.runItemEffList.size());
    engine::log::debug("itemArray->count():{}", listed);
    // Walks consecutive codes from the first run item, as many as the view lists. Codes that
    // cannot be used come back as None and add nothing.
    for (int index = 0; index < listed; ++index) {
        engine::log::debug("I:{}", index);
        take(gameItemSlots, usableKind(inventory, item::RunItems.first + index));
    }
}

void RunSetup::takeTrialItems() {
    gameItemSlots = {};
    take(gameItemSlots, BigJump);
    take(gameItemSlots, TimingShoes);
}

// Makes a separate record with hero values only: no pet, items or streak. The current gameData
// must exist, because its start type decides the hero's level. The argument is a hero number,
// which is converted to a code for the lookup.
GameData* RunSetup::characterData(int heroNumber) const {
    GameData* record = GameData::create();
    record->heroID = heroNumber;
    applyHero(*record, item::heroCode(heroNumber), gameData->StartType == StartType::Trial);
    return record;
}

int RunSetup::perfectLimit(int heroNumber) {
    return traitsOf(heroNumber).perfectLimit;
}

void RunSetup::applyHero(GameData& record, int heroCode, bool isTrial) const {
    // The hero needs both an inventory row and a definition, even in a trial; otherwise the
    // distance becomes 0 and no bonus is set.
    const VeltraHeroObjDTO* hero = inventory.find(heroCode) ? content.heroObjDict.find(heroCode) : nullptr;
    if (!hero) {
        record.distance = 0;
        return;
    }
    const int level = isTrial ? kTrialLevel : inventory.count(heroCode);
    record.distance = static_cast<float>(raisedDistance(hero->nDistance, level));

    const auto bonus = static_cast<float>(hero->nStateValue1);
    // A kind outside 2 to 5, such as the declared default of 1, gives no bonus.
    switch (static_cast<HeroBonus>(hero->nStateKind1)) {
    case HeroBonus::LandingCoins: record.stateValue2 = hero->nStateValue1; break;
    case HeroBonus::GreatestLead: record.stateValue3 = bonus; break;
    case HeroBonus::SuperModeTime: record.stateValue4 = bonus; break;
    case HeroBonus::Gravity: record.stateValue5 = bonus; break;
    default: break;
    }
}

void RunSetup::applyPet() {
    const bool isTrial = gameData->StartType == StartType::Trial;
    // A trial takes the pet paired with the hero. Otherwise the count of the PlayPet row holds the
    // code of the chosen pet.
    const int code = isTrial ? traitsOf(item::heroNumber(gameData->heroID)).trialPet : inventory.count(item::PlayPet);
    if (!item::Pets.contains(code) || !inventory.find(code))
        return;
    // Set before the definition is looked up, so a pet without one still appears in the record but
    // adds no abilities.
    gameData->petID = isTrial ? code : item::petNumber(code);

    const VeltraPetObjDTO* pet = content.petObjDict.find(code);
    if (!pet)
        return;
    const int level = isTrial ? kTrialLevel : inventory.count(code);
    for (int slot = 1; slot <= VeltraPetObjDTO::kAbilitySlots; ++slot)
        applyAbility(*gameData, pet->getAbillityID(slot), level, pet->nPetGrade);
}

void RunHistory::setBox(BoxType type) {
    // The lowest enumerator wins: once a box is set, a later one replaces it only if it compares
    // smaller.
    if (theBoxType == BoxType::None || type < theBoxType)
        theBoxType = type;
}

void RunHistory::setPlayCount(int count) {
    // The reward flag is raised at exactly 3, 6 and 9 and is not lowered here, so it is still set
    // when the count moves on to 4.
    if (count == 3 || count == 6 || count == 9)
        isPlayCountReward = true;
    thePlayCount = count;
}

} // namespace jolvak
