// The operations of `JolvakSQL` that turn the constant tables into the catalogues' records.
#include "engine/base/log.h"
#include "state/items/catalogues.h"
#include "state/util/text.h"
#include "store/catalogue_index.h"
#include "store/content/tables.h"
#include "store/jolvak_sql.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

/// Texts of a lower type are shown to the player, and so come from the Chinese table.
constexpr int kFirstUntranslatedType = 3000;
/// The unlock texts of the last three heroes are stored empty.
constexpr item::Range kHiddenUnlockTexts{1103, 1105};

constexpr int kUnlockTextOrder[] = {1103, 1102, 1101, 1105, 1104};
constexpr item::Range kPetFamilyTexts{2101, 2108};
constexpr item::Range kPetAbilityTexts{2201, 2223};

std::string bodyOf(const tables::Hero& hero) {
    return fmt::format("{{stateValue1={}, conditionKind={}, stateValue2=0, distance={}, conditionValue={}, "
                       "upgradeCost={}, stateKind2=0, stateKind1={}}}",
                       hero.stateValue, hero.conditionKind, hero.distance, hero.conditionValue, hero.upgradeCost,
                       hero.stateKind);
}

std::string bodyOf(const tables::Pet& pet) {
    return fmt::format("{{state1={}, petGrade={}, state2={}, state3={}, petGroup={}, upgradeCost={}}}", pet.state1,
                       pet.grade, pet.state2, pet.state3, pet.group, pet.upgradeCost);
}

std::string bodyOf(const tables::Achievement& achievement) {
    return fmt::format("{{conditionNum={}, achieveType={}}}", achievement.target, achievement.counter);
}

std::string bodyOf(const tables::Mission& mission) {
    return fmt::format("{{condition={}, account={}, kind={},  grade={}}}", mission.condition, mission.account,
                       mission.kind, mission.grade);
}

VeltraObjectEffDTO* makeObject(int type, int id, std::string_view body) {
    VeltraObjectEffDTO* object = VeltraObjectEffDTO::create();
    object->nObjType = type;
    object->strObjID = _IntToString(id);
    object->strObjEff = body;
    return object;
}

VeltraItemEffDTO* makeRecord(const tables::ItemEffect& row) {
    VeltraItemEffDTO* effect = VeltraItemEffDTO::create();
    effect->nItemID = row.code;
    effect->nItemType = row.type;
    effect->strItemName = row.name;
    effect->strItemEff = row.effect;
    return effect;
}

VeltraPointItemDTO* makeRecord(const tables::Product& row) {
    VeltraPointItemDTO* product = VeltraPointItemDTO::create();
    product->nType = row.type;
    product->nProductID = row.id;
    product->nItemID = row.item;
    product->strProductName = row.identifier;
    product->nProductPrice = row.price;
    product->nSalePrice = row.salePrice;
    return product;
}

void addTexts() {
    for (const int id : kUnlockTextOrder)
        JolvakSQL::setHardTextData(text_type::HeroUnlock, id, {});
    for (int id = kPetFamilyTexts.first; id <= kPetFamilyTexts.last; ++id)
        JolvakSQL::setHardTextData(text_type::PetFamily, id, {});
    for (int id = kPetAbilityTexts.first; id <= kPetAbilityTexts.last; ++id)
        JolvakSQL::setHardTextData(text_type::PetAbility, id, {});
    for (const auto& [id, text] : tables::tuningValues())
        JolvakSQL::setHardTextData(text_type::Tuning, id, text);
}

template <class Row>
void addObjects(int type, std::span<const Row> rows) {
    for (const Row& row : rows)
        JolvakSQL::setHardObjectData(type, row.code, bodyOf(row));
}

} // namespace

void JolvakSQL::getHardData() {
    Catalogues& content = catalogues();
    if (!content.heroObjList.empty())
        return;

    for (const tables::Hero& hero : tables::heroes())
        content.add(VeltraHeroObjDTO::create(makeObject(0, hero.code, bodyOf(hero))));
    for (const tables::ItemEffect& effect : tables::itemEffects())
        content.add(makeRecord(effect));
    addTexts();
    for (const tables::Product& product : tables::products())
        content.add(makeRecord(product));
    HardPointDataChinaCheck(&content.pointItemList);
    for (const auto& [code, gold, price] : tables::goldPacks())
        content.add(VeltraCashItemDTO::create(code, gold, price));
    addObjects(item_type::Hero, tables::heroObjects());
    addObjects(item_type::Pet, tables::pets());
    addObjects(item_type::Achievement, tables::achievements());
    addObjects(item_type::Mission, tables::missions());
    objectDataArrang();
}

void JolvakSQL::setHardTextData(int type, int id, std::string_view text) {
    VeltraTextDTO* record = VeltraTextDTO::create();
    record->nTextType = type;
    record->nTextID = id;
    if (!kHiddenUnlockTexts.contains(id))
        record->strText = type < kFirstUntranslatedType ? HardTextDataChinaCheck(id) : text;
    catalogues().add(record);
}

std::string JolvakSQL::HardTextDataChinaCheck(int id) {
    return std::string(tables::chineseText(id));
}

void JolvakSQL::HardPointDataChinaCheck(const List<VeltraPointItemDTO>* products) {
    if (!products) {
        engine::log::debug("data null!! JolvakSQL::HardPointDataChinaCheck");
        return;
    }
    for (VeltraPointItemDTO* product : *products) {
        if (const std::string_view name = tables::chineseProductName(product->nProductID); !name.empty())
            product->strProductName = name;
    }
}

void JolvakSQL::setHardObjectData(int type, int id, std::string_view body) {
    catalogues().add(makeObject(type, id, body));
}

void JolvakSQL::objectDataArrang() {
    indexCatalogues(catalogues());
}

bool JolvakSQL::petSortAsc(const ObjectDefinition* first, const ObjectDefinition* second) {
    return comesBefore(first, second);
}

} // namespace jolvak
