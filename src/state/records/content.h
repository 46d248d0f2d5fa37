// The entries of the content catalogues.
#pragma once

#include "engine/base/ref.h"

#include <string>

namespace jolvak {

/// An item's name, and its description or, for a pack or a reward, the amount in decimal text.
struct VeltraItemEffDTO : engine::Creatable<VeltraItemEffDTO> {
    bool init() { return true; }

    int nItemID = 0;
    int nItemType = 0;
    std::string strItemName;
    std::string strItemEff;
};

/// A product priced in one of the game's own currencies, or a reward.
struct VeltraPointItemDTO : engine::Creatable<VeltraPointItemDTO> {
    bool init() { return true; }
    void setValue(const VeltraPointItemDTO* other) { *this = *other; }

    int nType = 0;
    int nProductID = 0;
    int nItemID = 0; ///< the currency that pays for a product; what a reward gives
    std::string strProductName;
    int nProductPrice = 0;
    int nSalePrice = 0; ///< what the shops show and charge
};

/// A gold pack, bought with real money.
struct VeltraCashItemDTO : engine::Creatable<VeltraCashItemDTO> {
    /// The `nShopType` of the packs that can be given to a friend.
    static constexpr int kGiftShop = 200;

    bool init() { return true; }
    /// An ordinary pack, named after its code.
    bool init(int code, int gold, int price);

    int nShopType = 0;
    int nIndex = 0; ///< the amount of gold
    int nPrice = 0;
    int nItemOption1 = 0;
    std::string strDesc;
    std::string strBillCode;
    std::string strImageUrl;
    std::string strName;
};

struct VeltraTextDTO : engine::Creatable<VeltraTextDTO> {
    bool init() { return true; }

    int nTextType = 0;
    int nTextID = 0;
    std::string strText;
};

/// The key-value body from which a hero, pet, achievement or mission definition is read.
struct VeltraObjectEffDTO : engine::Creatable<VeltraObjectEffDTO> {
    bool init() { return true; }

    int nObjType = 0;
    std::string strObjID;
    std::string strObjEff;
};

} // namespace jolvak
