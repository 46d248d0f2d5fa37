/*
 * Turns the key-value text of an object effect into a typed definition. Each effect-taking init
 * hands the effect to adopt, which sets id and type and parses the text, and then picks its own
 * keys from the result. The plain inits set only the type and leave the other fields at their
 * declared defaults. Mission descriptions also pass through a translation table.
 */
#include "state/records/definitions.h"

#include "state/records/content.h"
#include "state/records/key_value.h"
#include "state/util/text.h"

namespace jolvak {
namespace {

struct Translation {
    std::string_view korean;
    std::string_view chinese;
};

// Keys may be written with blanks, because both sides of the comparison lose theirs.
constexpr Translation kMissionTexts[] = {
    {"목표콤보달성", "目标组合达成"},     {"연속 퍼펙트 콤보", "连续完美组合"},
    {"슈퍼 체인지 발동", "替换超级发动"}, {"목표거리달성", "目标距离达成"},
    {"목표높이달성", "目标高度达成"},     {"아이템상자 획득 횟수", "道具箱子获得次数"},
    {"목표포인트획득", "目标积分获得"},   {"목표엽전획득", "目标铜币获得"},
    {"플레이 시간", "游戏时间"},          {"최고 기록 갱신", "最高纪录更新"},
    {"싱글레이스 횟수", "单人比赛次数"},  {"커플레이스 횟수", "情侣比赛次数"},
};

// Removes only the plain space character; tabs and other white space stay and would prevent a
// match.
std::string withoutBlanks(std::string_view text) {
    std::string result(text);
    std::erase(result, ' ');
    return result;
}

/// Gives the definition the effect's id and type, and returns the body for the rest.
KeyValueBody adopt(ObjectDefinition& definition, const VeltraObjectEffDTO& effect,
                   KeyValueBody::OpeningBrace brace = KeyValueBody::OpeningBrace::Skipped) {
    definition.strObjID = effect.strObjID;
    definition.nObjType = effect.nObjType;
    return KeyValueBody(effect.strObjEff, brace);
}

} // namespace

int ObjectDefinition::code() const {
    return toInt(strObjID);
}

bool VeltraHeroObjDTO::init() {
    nObjType = item_type::Hero;
    return true;
}

// Every field read here is overwritten, so a body without "upgradeCost" ends with 0 and not with
// the declared default of 200.
bool VeltraHeroObjDTO::init(const VeltraObjectEffDTO* effect) {
    const KeyValueBody body = adopt(*this, *effect);
    nDistance = body.number("distance");
    nConditionKind = body.number("conditionKind");
    nConditionValue = body.number("conditionValue");
    nStateKind1 = body.number("stateKind1");
    nStateValue1 = body.number("stateValue1");
    nStateKind2 = body.number("stateKind2");
    nStateValue2 = body.number("stateValue2");
    nUpgradeCost = body.number("upgradeCost");
    return true;
}

bool VeltraPetObjDTO::init() {
    nObjType = item_type::Pet;
    return true;
}

bool VeltraPetObjDTO::init(const VeltraObjectEffDTO* effect) {
    // Unlike the other definitions, a pet drops whatever precedes the brace: "x{petGroup=2}" still
    // yields the key "petGroup", where the skipping mode would yield "xpetGroup".
    const KeyValueBody body = adopt(*this, *effect, KeyValueBody::OpeningBrace::DropsPendingPair);
    nPetGroup = body.number("petGroup");
    nPetGrade = body.number("petGrade");
    nState1 = body.number("state1");
    nState2 = body.number("state2");
    nState3 = body.number("state3");
    nUpgradeCost = body.number("upgradeCost");
    return true;
}

int VeltraPetObjDTO::getAbillityID(int slot) const {
    switch (slot) {
    case 1: return nState1;
    case 2: return nState2;
    case 3: return nState3;
    default: return 0;
    }
}

bool VeltraAchieveObjDTO::init() {
    nObjType = item_type::Achievement;
    return true;
}

bool VeltraAchieveObjDTO::init(const VeltraObjectEffDTO* effect) {
    const KeyValueBody body = adopt(*this, *effect);
    nAchieveType = body.number("achieveType");
    nConditionNum = body.number("conditionNum");
    return true;
}

bool VeltraMissionObjDTO::init() {
    nObjType = item_type::Mission;
    return true;
}

bool VeltraMissionObjDTO::init(const VeltraObjectEffDTO* effect) {
    const KeyValueBody body = adopt(*this, *effect);
    strAccount = CHINA_ReturnText(body.text("account"));
    nKind = body.number("kind");
    nGrade = body.number("grade");
    nCondition = body.number("condition");
    return true;
}

std::string VeltraMissionObjDTO::CHINA_ReturnText(std::string_view account) {
    const std::string wanted = withoutBlanks(account);
    // The body parser has already dropped the blanks, so "연속퍼펙트콤보" arrives and matches the table's
    // "연속 퍼펙트 콤보", giving "连续完美组合".
    for (const auto& [korean, chinese] : kMissionTexts) {
        if (withoutBlanks(korean) == wanted)
            return std::string(chinese);
    }
    return {};
}

} // namespace jolvak
