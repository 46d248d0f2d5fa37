// The game's content in memory. The store fills it once, when the inventory is loaded.
#pragma once

#include "state/containers.h"
#include "state/records/content.h"
#include "state/records/definitions.h"

namespace jolvak {

/// The flat catalogues sorted by type code.
struct CatalogueViews {
    List<VeltraItemEffDTO> runItemEffList;
    List<VeltraItemEffDTO> strongItemEffList;
    List<VeltraItemEffDTO> heroItemEffList;
    List<VeltraItemEffDTO> petItemEffList;
    List<VeltraItemEffDTO> achieveItemEffList;

    List<VeltraPointItemDTO> pointItem100List;
    List<VeltraPointItemDTO> pointItem200List;
    List<VeltraPointItemDTO> pointItem400List;
    List<VeltraPointItemDTO> pointItem500List;
    List<VeltraPointItemDTO> pointItem600List;
    Dict<VeltraPointItemDTO> pointItem610Dict; ///< by product name
    List<VeltraPointItemDTO> pointItem1000List;
    List<VeltraPointItemDTO> pointItem1100List;
    List<VeltraPointItemDTO> pointItem2000List;
    List<VeltraPointItemDTO> pointItem3000List;
    engine::Ref<VeltraPointItemDTO> pointItem4100 = VeltraPointItemDTO::create();
    engine::Ref<VeltraPointItemDTO> pointItem4200 = VeltraPointItemDTO::create();
    List<VeltraPointItemDTO> pointItem4300List;
    List<VeltraPointItemDTO> pointItem4400List;
    List<VeltraPointItemDTO> pointItem4500List;
    Dict<VeltraPointItemDTO> pointItem5000Dict;

    List<VeltraCashItemDTO> cashItem200List;

    List<VeltraTextDTO> text1100List;
    List<VeltraTextDTO> text2000List;
    List<VeltraTextDTO> text2200List;
    List<VeltraTextDTO> text20000List;
};

/// Each catalogue is a list in the order of arrival and a dictionary by code.
struct Catalogues {
    // Append to the list and set in the dictionary.
    void add(VeltraObjectEffDTO* effect);
    void add(VeltraItemEffDTO* effect);
    void add(VeltraPointItemDTO* product);
    void add(VeltraCashItemDTO* product);
    void add(VeltraTextDTO* text);
    void add(VeltraHeroObjDTO* hero);
    void add(VeltraPetObjDTO* pet);
    void add(VeltraAchieveObjDTO* achievement);

    /// Replaces the gold packs, and their view, with the server's. Takes a copy, as they may be its own.
    void replaceCashItems(List<VeltraCashItemDTO> products);

    // An unknown code gives an empty text or 0.
    std::string itemName(int code) const;
    std::string itemEffect(int code) const;
    int amount(int code) const; ///< what a pack or a reward gives
    int salePrice(int productID) const;
    std::string text(int textID) const;

    List<VeltraObjectEffDTO> objectEffList;
    Dict<VeltraObjectEffDTO> objectEffDict;
    List<VeltraItemEffDTO> itemEffList;
    Dict<VeltraItemEffDTO> itemEffDict;
    List<VeltraPointItemDTO> pointItemList;
    Dict<VeltraPointItemDTO> pointItemDict;
    List<VeltraCashItemDTO> cashItemList;
    Dict<VeltraCashItemDTO> cashItemDict; ///< by bill code
    List<VeltraTextDTO> textList;
    Dict<VeltraTextDTO> textDict;

    List<VeltraHeroObjDTO> heroObjList;
    Dict<VeltraHeroObjDTO> heroObjDict;
    List<VeltraPetObjDTO> petObjList;
    Dict<VeltraPetObjDTO> petObjDict;
    List<VeltraAchieveObjDTO> achieveObjList;
    Dict<VeltraAchieveObjDTO> achieveObjDict;
    Dict<VeltraMissionObjDTO> missionObjDict;
    List<VeltraMissionObjDTO> missionEasyList;
    List<VeltraMissionObjDTO> missionNormalList;
    List<VeltraMissionObjDTO> missionHardList;

    CatalogueViews views;
};

/// Those of the global game state.
Catalogues& catalogues();

} // namespace jolvak
