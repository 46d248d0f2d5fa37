/*
 * Files each record in an arrival list and a keyed dictionary that refer to the same object, and
 * answers lookups from the dictionaries. A repeated key appears twice in the list, while the
 * dictionary keeps the latest record. The lookups rest on fieldOf(), so callers need not check for
 * an unknown code first.
 */
#include "state/items/catalogues.h"

#include "state/util/text.h"

namespace jolvak {
namespace {

// Returns the field by value, so the result stays valid when the catalogue is later replaced.
// Field{} is what turns a missing record into an empty text or 0.
template <class Record, class Field>
Field fieldOf(const Dict<Record>& records, int code, Field Record::*field) {
    const Record* record = records.find(code);
    return record ? record->*field : Field{};
}

} // namespace

void Catalogues::add(VeltraObjectEffDTO* effect) {
    objectEffList.emplace_back(effect);
    objectEffDict.set(effect->strObjID, effect);
}

void Catalogues::add(VeltraItemEffDTO* effect) {
    itemEffList.emplace_back(effect);
    itemEffDict.set(effect->nItemID, effect);
}

void Catalogues::add(VeltraPointItemDTO* product) {
    pointItemList.emplace_back(product);
    pointItemDict.set(product->nProductID, product);
}

void Catalogues::add(VeltraCashItemDTO* product) {
    cashItemList.emplace_back(product);
    cashItemDict.set(product->strBillCode, product);
}

void Catalogues::add(VeltraTextDTO* text) {
    textList.emplace_back(text);
    textDict.set(text->nTextID, text);
}

void Catalogues::add(VeltraHeroObjDTO* hero) {
    heroObjList.emplace_back(hero);
    heroObjDict.set(hero->strObjID, hero);
}

void Catalogues::add(VeltraPetObjDTO* pet) {
    petObjList.emplace_back(pet);
    petObjDict.set(pet->strObjID, pet);
}

void Catalogues::add(VeltraAchieveObjDTO* achievement) {
    achieveObjList.emplace_back(achievement);
    achieveObjDict.set(achievement->strObjID, achievement);
}

void Catalogues::replaceCashItems(List<VeltraCashItemDTO> products) {
    cashItemList.clear();
    cashItemDict.clear();
    // add() leaves the views alone, so this one is cleared and refilled here with the same
    // records.
    views.cashItem200List.clear();
    for (VeltraCashItemDTO* product : products) {
        add(product);
        if (product->nShopType == VeltraCashItemDTO::kGiftShop)
            views.cashItem200List.emplace_back(product);
    }
}

std::string Catalogues::itemName(int code) const {
    return fieldOf(itemEffDict, code, &VeltraItemEffDTO::strItemName);
}

std::string Catalogues::itemEffect(int code) const {
    return fieldOf(itemEffDict, code, &VeltraItemEffDTO::strItemEff);
}

int Catalogues::amount(int code) const {
    // The quantity is kept as effect text, so "30" gives 30.
    return toInt(itemEffect(code));
}

int Catalogues::salePrice(int productID) const {
    return fieldOf(pointItemDict, productID, &VeltraPointItemDTO::nSalePrice);
}

std::string Catalogues::text(int textID) const {
    return fieldOf(textDict, textID, &VeltraTextDTO::strText);
}

} // namespace jolvak
