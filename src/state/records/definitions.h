// Heroes, pets, achievements and missions, read from object effects. A key that a body lacks gives 0.
#pragma once

#include "engine/base/ref.h"
#include "state/items/item_codes.h"

#include <string>
#include <string_view>

namespace jolvak {

struct VeltraObjectEffDTO;

struct ObjectDefinition : engine::Object {
    /// `strObjID` as a number.
    int code() const;

    std::string strObjID;
    int nObjType = 0;
};

struct VeltraHeroObjDTO : engine::Creatable<VeltraHeroObjDTO, ObjectDefinition> {
    bool init();
    bool init(const VeltraObjectEffDTO* effect);

    int nDistance = 60;
    int nConditionKind = 1; ///< the item whose count unlocks the hero
    int nConditionValue = 0;
    int nStateKind1 = 1; ///< which of the run's hero bonuses `nStateValue1` feeds
    int nStateValue1 = 0;
    int nStateKind2 = 0;
    int nStateValue2 = 0;
    int nUpgradeCost = 200;
};

struct VeltraPetObjDTO : engine::Creatable<VeltraPetObjDTO, ObjectDefinition> {
    static constexpr int kAbilitySlots = 3;

    bool init();
    bool init(const VeltraObjectEffDTO* effect);

    /// The ability number in slot 1-3; 0 for none.
    int getAbillityID(int slot) const;

    int nPetGroup = 0; ///< the family, 1-8
    int nPetGrade = 0; ///< 1-4
    int nState1 = 0;
    int nState2 = 0;
    int nState3 = 0;
    int nUpgradeCost = 0;
};

struct VeltraAchieveObjDTO : engine::Creatable<VeltraAchieveObjDTO, ObjectDefinition> {
    bool init();
    bool init(const VeltraObjectEffDTO* effect);

    int nAchieveType = 1;  ///< the code of the counter that it watches
    int nConditionNum = 1; ///< the count that reaches it
};

struct VeltraMissionObjDTO : engine::Creatable<VeltraMissionObjDTO, ObjectDefinition> {
    static constexpr int kHard = 1;
    static constexpr int kNormal = 2;
    static constexpr int kEasy = 3;

    bool init();
    bool init(const VeltraObjectEffDTO* effect);

    /// The displayed form of a Korean description, blanks ignored; empty for an unknown one.
    static std::string CHINA_ReturnText(std::string_view account);

    std::string strAccount; ///< the displayed description
    int nKind = 1;
    int nGrade = kHard;
    int nCondition = 0;
};

} // namespace jolvak
