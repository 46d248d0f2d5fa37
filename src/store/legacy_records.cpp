/*
 * Gives three legacy records the behaviour that plain copying of their values lacks.
 */
#include "store/legacy_records.h"

namespace jolvak {

bool MyFriendDTO::init(Fields initial) {
    values = std::move(initial);
    // Plain init() leaves this 0.
    state = 1;
    flag = false;
    return true;
}

int PetDTO::getAbilityID(int slot) const {
    // The abilities follow three other numbers.
    constexpr int kFirstAbility = 3;
    const auto& numbers = std::get<Integers<15>>(values);
    const bool isSlot = slot >= 1 && slot <= std::ssize(numbers) - kFirstAbility;
    // Slot 1 reads numbers[3], and slot 12 numbers[14], the last.
    return isSlot ? numbers[kFirstAbility + slot - 1] : 0;
}

void PetGroupDTO::setPetsList(const List<PetDTO>& list) {
    for (int place = 0; place < std::ssize(pets); ++place) {
        const PetDTO* pet = elementAt(list, place);
        // Null also clears a pet left from an earlier, longer list.
        pets[place] = pet ? PetDTO::create(pet) : nullptr;
    }
}

} // namespace jolvak
