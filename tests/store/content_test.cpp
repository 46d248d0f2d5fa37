/*
 * Checks the built-in content tables and the catalogues made from them. The lists hold the
 * definitions, the dictionaries find them by key and the views group them by type, so the tests
 * compare sizes, look up single entries and set the tables against the catalogues' answers. The
 * fixture loads the state before a test touches the content. The indexing of served content runs
 * on separate `Catalogues` objects, while the gold pack test changes the shared ones.
 */
#include "state/items/catalogues.h"
#include "state/items/inventory.h"
#include "store/catalogue_index.h"
#include "store/content/tables.h"
#include "store/jolvak_sql.h"
#include "tests/support/loaded_state.h"

#include <gmock/gmock.h>

namespace jolvak {
namespace {

using testing::ElementsAre;

// The braces evaluate from left to right, so the sizes come in the order of the arguments and can
// be matched by position.
template <class... Container>
std::vector<std::size_t> sizes(const Container&... containers) {
    return {containers.size()...};
}

// Keeps the list's order, so a comparison checks the sorting as well as the members.
template <class Definition>
std::vector<int> codesOf(const List<Definition>& definitions) {
    std::vector<int> codes;
    for (const Definition* definition : definitions)
        codes.push_back(definition->code());
    return codes;
}

class BuiltInContent : public testing::Test {
protected:
    // Must stay the first member: members are initialised in the order of declaration, and the
    // references below are bound to the catalogues after the state is loaded. `views` in turn lies
    // inside `content`.
    rig::LoadedState state;
    Catalogues& content = catalogues();
    CatalogueViews& views = content.views;
};

TEST_F(BuiltInContent, IsBuiltOnceWithUniqueKeys) {
    // The fixture has loaded the content already, so this further call must add nothing; otherwise
    // the sizes below would grow.
    JolvakSQL::getHardData();
    const auto expected = ElementsAre(5, 284, 95, 201, 6, 120, 32, 36);
    EXPECT_THAT(sizes(content.heroObjList, content.itemEffList, content.textList, content.pointItemList,
                      content.cashItemList, content.objectEffList, content.petObjList, content.achieveObjList),
                expected);
    // The same sizes as the lists: two definitions with one key would leave a dictionary smaller
    // than its list.
    EXPECT_THAT(sizes(content.heroObjDict, content.itemEffDict, content.textDict, content.pointItemDict,
                      content.cashItemDict, content.objectEffDict, content.petObjDict, content.achieveObjDict),
                expected);
}

TEST_F(BuiltInContent, IsFiledByType) {
    EXPECT_THAT(sizes(views.runItemEffList, views.strongItemEffList, views.heroItemEffList, views.petItemEffList,
                      views.achieveItemEffList),
                ElementsAre(9, 8, 5, 33, 36));
    EXPECT_THAT(sizes(views.pointItem100List, views.pointItem200List, views.pointItem400List, views.pointItem500List,
                      views.pointItem600List, views.pointItem1000List, views.pointItem1100List, views.pointItem2000List,
                      views.pointItem3000List, views.pointItem4300List, views.pointItem4400List,
                      views.pointItem4500List),
                ElementsAre(9, 6, 6, 9, 0, 5, 5, 33, 41, 9, 5, 3));
    EXPECT_THAT(sizes(views.pointItem610Dict, views.pointItem5000Dict, views.cashItem200List, views.text1100List,
                      views.text2000List, views.text2200List, views.text20000List),
                ElementsAre(8, 8, 0, 5, 0, 23, 59));
    // This view is keyed by a name, not by the product number.
    EXPECT_EQ(views.pointItem610Dict.find("GiftPoint")->nProductID, 616);
    EXPECT_EQ(std::tie(views.pointItem4100->nProductID, views.pointItem4200->nProductID), std::tuple(4101, 4201));
    EXPECT_THAT(codesOf(content.missionHardList), ElementsAre(4001, 4004, 4007, 4010, 4013, 4016, 4019, 4022, 4025));
    // The three lists have 9, 9 and 10 missions, 28 together, so at least two of the dictionary's
    // 30 are in none of them.
    EXPECT_THAT(sizes(content.missionNormalList, content.missionEasyList, content.missionObjDict),
                ElementsAre(9, 10, 30));
}

TEST_F(BuiltInContent, DefinitionsComeThroughTheirBodies) {
    const VeltraHeroObjDTO* hero = content.heroObjDict.find(1002);
    EXPECT_EQ(
        std::tie(hero->nObjType, hero->nDistance, hero->nConditionKind, hero->nConditionValue, hero->nUpgradeCost),
        std::tuple(0, 65, 602, 50, 200));
    // Read straight from the effect body the kind is 2, while the catalogue's hero has 602.
    // Converting the body alone therefore doesn't give the catalogue's values.
    EXPECT_EQ(VeltraHeroObjDTO::create(content.objectEffDict.find(1002))->nConditionKind, 2);

    const VeltraPetObjDTO* pet = content.petObjDict.find(2017);
    EXPECT_EQ(std::tie(pet->nPetGroup, pet->nPetGrade, pet->nState2, pet->nUpgradeCost), std::tuple(1, 3, 21, 800));
    const VeltraAchieveObjDTO* achievement = content.achieveObjDict.find(3043);
    EXPECT_EQ(std::tie(achievement->nAchieveType, achievement->nConditionNum), std::tuple(6013, 500));
    const VeltraMissionObjDTO* mission = content.missionObjDict.find(4004);
    EXPECT_EQ(std::tie(mission->nKind, mission->nCondition, mission->strAccount), std::tuple(2, 5, "连续完美组合"));
    EXPECT_EQ(content.missionObjDict.find(4022)->strAccount, "");
    // The body is kept as written, with its Korean text and the double space, even though the
    // mission texts checked above are Chinese.
    EXPECT_EQ(content.objectEffDict.find(4001)->strObjEff, "{condition=20, account=목표콤보달성, kind=1,  grade=1}");
}

TEST_F(BuiltInContent, TextsAndNamesAreChinese) {
    EXPECT_EQ(content.text(1101), "提供的基本角色");
    EXPECT_EQ(content.text(1104), "");
    EXPECT_EQ(content.text(2208), "超级模式后\n逃跑距离");
    EXPECT_EQ(content.text(20035), "10.0f");
    EXPECT_EQ(JolvakSQL::HardTextDataChinaCheck(109), "游戏结束后最后机会发动");
    EXPECT_EQ(content.pointItemDict.find(624)->strProductName, "情侣符咒 1章");
    // Cash items can be looked up by a code given as text; the gold pack test finds them by
    // number.
    EXPECT_EQ(content.cashItemDict.find("306")->strDesc, "购买金1000两");

    // Made by hand with only a product number, to show that the name is filled in on the record
    // itself. The list is const, but the records that it points to aren't. A null list is
    // accepted.
    VeltraPointItemDTO* unsold = VeltraPointItemDTO::create();
    unsold->nProductID = 408;
    const List<VeltraPointItemDTO> products{unsold};
    JolvakSQL::HardPointDataChinaCheck(&products);
    JolvakSQL::HardPointDataChinaCheck(nullptr);
    EXPECT_EQ(unsold->strProductName, "单人符咒80张");
}

TEST_F(BuiltInContent, TablesAgreeWithEachOther) {
    for (const tables::Product& product : tables::products()) {
        // The price from the catalogues has to equal the one in the table, so a product added to
        // the table must reach the catalogues too.
        EXPECT_EQ(content.salePrice(product.id), product.salePrice);
        EXPECT_NE(content.pointItemDict.find(product.id)->strProductName, "") << product.id;
    }
    for (const tables::GoldPack& pack : tables::goldPacks())
        EXPECT_EQ(content.amount(pack.code), pack.gold);
    for (const tables::Achievement& achievement : tables::achievements()) {
        // An achievement is counted by an inventory record, so its counter must exist there, and
        // its amount must be above zero.
        EXPECT_TRUE(inventory().find(achievement.counter)) << achievement.code;
        EXPECT_GT(tables::amountOf(achievement.code), 0) << achievement.code;
    }
}

TEST_F(BuiltInContent, ServerContentIsIndexedWholeAndSortedOnRequest) {
    for (const bool sorts : {true, false}) {
        // A new object each time, so that the unsorted round can't find anything sorted by the
        // first.
        Catalogues served;
        // Handed over in reverse, so that sorting shows: pets run from 2001 to 2032, and without
        // sorting the first one is 2032.
        served.objectEffList.assign(content.objectEffList.rbegin(), content.objectEffList.rend());
        served.itemEffList = content.itemEffList;
        served.pointItemList = content.pointItemList;
        indexCatalogues(served, {.definesHeroes = true, .leavesOutAchievements = false, .sorts = sorts});
        // With achievements not left out there are 53, against 36 in the built-in lists. The five
        // heroes come from the effects, as `heroObjList` isn't filled here.
        EXPECT_THAT(sizes(served.heroObjList, served.achieveObjList, served.views.achieveItemEffList,
                          served.views.pointItem3000List),
                    ElementsAre(5, 53, 53, 53));
        EXPECT_EQ(served.petObjList.front()->code(), sorts ? 2001 : 2032);
        EXPECT_EQ(served.achieveObjList.front()->code(), sorts ? 3001 : 3053);
    }
}

TEST_F(BuiltInContent, GoldPacksCanBeReplaced) {
    VeltraCashItemDTO* gift = VeltraCashItemDTO::create(399, 5, 1);
    gift->nShopType = VeltraCashItemDTO::kGiftShop;
    content.replaceCashItems({VeltraCashItemDTO::create(301, 25, 2), gift});
    // Passes the catalogue its own list, so the new contents must be taken before the old ones are
    // cleared. The sizes below also show that nothing is added twice and that none of the six
    // built-in packs remains.
    content.replaceCashItems(content.cashItemList);
    EXPECT_THAT(sizes(content.cashItemList, content.cashItemDict, views.cashItem200List), ElementsAre(2, 2, 1));
    // The code 301 exists among the new packs with the index given above, 25, so the lookup must
    // lead to the new record.
    EXPECT_EQ(content.cashItemDict.find(301)->nIndex, 25);
}

} // namespace
} // namespace jolvak
