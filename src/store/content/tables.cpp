/*
 * Searches the constant tables by code or id through one shared linear search, and reads amounts
 * and texts from the rows found. The pointers and views handed out refer to the tables' own data,
 * so the caller releases nothing.
 */
#include "store/content/tables.h"

#include "state/util/text.h"

#include <algorithm>

namespace jolvak::tables {
namespace {

// The member pointer names the field to compare, so rows keyed by `code` and by `id` share this
// search. Rows need no sorting; the first match wins.
template <class Row>
const Row* findRow(std::span<const Row> rows, int Row::*key, int wanted) {
    const auto row = std::ranges::find(rows, wanted, key);
    return row == rows.end() ? nullptr : &*row;
}

} // namespace

const Hero* findHero(int code) {
    return findRow(heroes(), &Hero::code, code);
}

const Pet* findPet(int code) {
    return findRow(pets(), &Pet::code, code);
}

const Achievement* findAchievement(int code) {
    return findRow(achievements(), &Achievement::code, code);
}

const ItemEffect* findItemEffect(int code) {
    return findRow(itemEffects(), &ItemEffect::code, code);
}

const Product* findProduct(int id) {
    return findRow(products(), &Product::id, id);
}

const GoldPack* findGoldPack(int code) {
    return findRow(goldPacks(), &GoldPack::code, code);
}

// A code without a row gives 0 as well.
int amountOf(int code) {
    const ItemEffect* row = findItemEffect(code);
    return row ? toInt(row->effect) : 0;
}

std::string_view chineseText(int id) {
    // A run item's text is its description.
    if (item::RunItems.contains(id))
        return findItemEffect(id)->effect;
    const Text* row = findRow(chineseTexts(), &Text::id, id);
    return row ? row->text : std::string_view();
}

} // namespace jolvak::tables
