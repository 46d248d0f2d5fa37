#include "store/catalogue_index.h"

#include "engine/base/log.h"
#include "state/items/catalogues.h"
#include "state/util/text.h"

namespace jolvak {
namespace {

/// The list that takes the records of one type.
template <class Record>
struct View {
    int type = 0;
    List<Record> CatalogueViews::*list = nullptr;
};

constexpr View<VeltraItemEffDTO> kEffectViews[] = {
    {item_type::RunItem, &CatalogueViews::runItemEffList},
    {item_type::StrongItem, &CatalogueViews::strongItemEffList},
    {item_type::Hero, &CatalogueViews::heroItemEffList},
    {item_type::Pet, &CatalogueViews::petItemEffList},
    {item_type::Achievement, &CatalogueViews::achieveItemEffList},
};

constexpr View<VeltraPointItemDTO> kProductViews[] = {
    {item_type::RunItem, &CatalogueViews::pointItem100List},
    {item_type::Coins, &CatalogueViews::pointItem200List},
    {item_type::SingleCharm, &CatalogueViews::pointItem400List},
    {item_type::CoupleCharm, &CatalogueViews::pointItem500List},
    {item_type::Friendship, &CatalogueViews::pointItem600List},
    {item_type::Hero, &CatalogueViews::pointItem1000List},
    {item_type::HeroForCoins, &CatalogueViews::pointItem1100List},
    {item_type::Pet, &CatalogueViews::pointItem2000List},
    {item_type::Achievement, &CatalogueViews::pointItem3000List},
    {item_type::HardMissionReward, &CatalogueViews::pointItem4300List},
    {item_type::NormalMissionReward, &CatalogueViews::pointItem4400List},
    {item_type::EasyMissionReward, &CatalogueViews::pointItem4500List},
};

constexpr View<VeltraTextDTO> kTextViews[] = {
    {text_type::HeroUnlock, &CatalogueViews::text1100List},
    {text_type::Pet, &CatalogueViews::text2000List},
    {text_type::PetAbility, &CatalogueViews::text2200List},
    {text_type::Tuning, &CatalogueViews::text20000List},
};

struct MissionGrade {
    int grade = 0;
    std::string_view name;
    List<VeltraMissionObjDTO> Catalogues::*list = nullptr;
};

constexpr MissionGrade kMissionGrades[] = {
    {VeltraMissionObjDTO::kEasy, "easy", &Catalogues::missionEasyList},
    {VeltraMissionObjDTO::kNormal, "normal", &Catalogues::missionNormalList},
    {VeltraMissionObjDTO::kHard, "hard", &Catalogues::missionHardList},
};

/// Fewer rewards are left out than achievements: those of the check-in and of boasting stay listed.
bool isLeftOutReward(int id) {
    return item::Range{3006, 3013}.contains(id) || item::Range{3022, 3025}.contains(id);
}

/// A record of a type without a view is passed over.
template <class Record, std::size_t Count>
void file(CatalogueViews& views, const View<Record> (&table)[Count], int type, Record* record) {
    for (const View<Record>& view : table) {
        if (view.type == type)
            (views.*view.list).emplace_back(record);
    }
}

void addMission(Catalogues& content, VeltraMissionObjDTO* mission) {
    for (const auto& [grade, name, list] : kMissionGrades) {
        if (grade != mission->nGrade)
            continue;
        engine::log::debug("{} {}, grade:{} ", name, mission->strObjID, grade);
        (content.*list).emplace_back(mission);
    }
    content.missionObjDict.set(mission->strObjID, mission);
}

void defineObjects(Catalogues& content, IndexOptions options) {
    for (const VeltraObjectEffDTO* object : content.objectEffList) {
        switch (object->nObjType) {
        case item_type::Hero:
            if (options.definesHeroes)
                content.add(VeltraHeroObjDTO::create(object));
            break;
        case item_type::Pet: content.add(VeltraPetObjDTO::create(object)); break;
        case item_type::Achievement:
            if (!options.leavesOutAchievements || !item::isLeftOutAchievement(toInt(object->strObjID)))
                content.add(VeltraAchieveObjDTO::create(object));
            break;
        case item_type::Mission: addMission(content, VeltraMissionObjDTO::create(object)); break;
        default: break;
        }
    }
    if (options.sorts) {
        std::sort(content.petObjList.begin(), content.petObjList.end(), comesBefore);
        std::sort(content.achieveObjList.begin(), content.achieveObjList.end(), comesBefore);
    }
}

void fileEffects(Catalogues& content, IndexOptions options) {
    for (const auto& view : kEffectViews)
        (content.views.*view.list).clear();
    for (VeltraItemEffDTO* effect : content.itemEffList) {
        if (!options.leavesOutAchievements || !item::isLeftOutAchievement(effect->nItemID))
            file(content.views, kEffectViews, effect->nItemType, effect);
    }
}

void fileProducts(Catalogues& content, IndexOptions options) {
    CatalogueViews& views = content.views;
    for (VeltraCashItemDTO* product : content.cashItemList) {
        if (product->nShopType == VeltraCashItemDTO::kGiftShop)
            views.cashItem200List.emplace_back(product);
    }
    for (VeltraPointItemDTO* product : content.pointItemList) {
        if (options.leavesOutAchievements && isLeftOutReward(product->nProductID))
            continue;
        switch (product->nType) {
        case item_type::FriendshipEarning: views.pointItem610Dict.set(product->strProductName, product); break;
        case item_type::DailyCounter: views.pointItem5000Dict.set(product->nProductID, product); break;
        case item_type::SingleMissionReward: views.pointItem4100->setValue(product); break;
        case item_type::CoupleMissionReward: views.pointItem4200->setValue(product); break;
        default: file(views, kProductViews, product->nType, product);
        }
    }
}

} // namespace

void indexCatalogues(Catalogues& content, IndexOptions options) {
    defineObjects(content, options);
    fileEffects(content, options);
    fileProducts(content, options);
    for (VeltraTextDTO* text : content.textList)
        file(content.views, kTextViews, text->nTextType, text);
}

bool comesBefore(const ObjectDefinition* first, const ObjectDefinition* second) {
    return first->strObjID < second->strObjID;
}

} // namespace jolvak
