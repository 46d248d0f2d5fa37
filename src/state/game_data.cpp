/*
 * Copies run records, giving each copied GameData a race message of its own and no pet, and
 * reduces a pet's code to its number.
 */
#include "state/game_data.h"

#include "state/items/item_codes.h"

namespace jolvak {

bool GameData::init(const GameData* other) {
    *this = *other;
    petFlag20 = petFlag21 = petFlag22 = petFlag23 = false;
    petID = 0;
    // The assignment above shared the other's message through its Ref; this replaces it with a
    // separate copy.
    MsgSet(other->raceMessage);
    return true;
}

void GameData::MsgSet(const VeltraMessageDTO* message) {
    raceMessage = VeltraMessageDTO::create(message);
}

int GameData::petNumber() const {
    return petID > item_type::Pet ? item::petNumber(petID) : petID;
}

bool GameResultData::init(const GameResultData* other) {
    resultValues = other->resultValues;
    return true;
}

} // namespace jolvak
