/*
 * Checks how records get typed fields from the `{key=value,...}` text they carry, and which fields
 * survive a copy. A source record is made with an empty `create()`, filled by hand and passed to a
 * second `create`, which does the reading or copying. The expectations therefore look at the
 * record that comes back, not at the source.
 */
#include "state/game_data.h"
#include "state/records/content.h"
#include "state/records/definitions.h"
#include "state/records/item.h"
#include "state/records/key_value.h"
#include "state/records/message.h"
#include "state/records/player.h"

#include <gmock/gmock.h>

namespace jolvak {
namespace {

using namespace std::string_literals;
using Pairs = std::map<std::string, std::string, std::less<>>;

// The body is read by the copying `create`, so the copy is returned. `nItemID` is set outside the
// body to show that plain fields come across too.
VeltraMessageDTO* received(std::string body) {
    VeltraMessageDTO* message = VeltraMessageDTO::create();
    message->strMsgText = std::move(body);
    message->nItemID = 42;
    return VeltraMessageDTO::create(message);
}

VeltraObjectEffDTO* effectWith(std::string body) {
    VeltraObjectEffDTO* effect = VeltraObjectEffDTO::create();
    effect->strObjEff = std::move(body);
    return effect;
}

TEST(KeyValueBodies, ReadsWellFormedAndMalformedBodies) {
    // Spaces and a second `=` vanish, so `a=1=2` gives `12`, and a repeated key keeps its last
    // value. A pair counts once a comma or the closing brace ends it, which is why `{a=1,b=2`
    // loses `b`. A NUL or the closing brace ends the reading. With 1020 sevens the body is 1024
    // characters long and is read; one more loses the pair, while pairs finished before an
    // overlong one stay.
    const std::pair<std::string, Pairs> cases[] = {
        {"{ a = 1 ,b=x y}", {{"a", "1"}, {"b", "xy"}}},
        {"{a=1=2}", {{"a", "12"}}},
        {"{a=1,a=2}b=3,", {{"a", "2"}}},
        {"{=5,b}", {{"", "5"}, {"b", ""}}},
        {"{a=1,b=2", {{"a", "1"}}},
        {"{a=1,\0b=2}"s, {{"a", "1"}}},
        {"", {}},
        {"{a=" + std::string(1020, '7') + "}", {{"a", std::string(1020, '7')}}},
        {"{a=" + std::string(1021, '7') + "}", {}},
        {"{a=1," + std::string(2000, 'k') + "=2,", {{"a", "1"}}},
    };
    for (const auto& [body, pairs] : cases)
        EXPECT_EQ(KeyValueBody(body).pairs(), pairs) << body;
}

TEST(StateRecords, MessageCopyReadsItsBodyByKind) {
    const VeltraMessageDTO* request = received("{T=3,F=abc,FN=xy,FP=2,FH=1003,ID=me}");
    EXPECT_EQ(request->bodyT, MessageKind::FriendRequest);
    EXPECT_EQ(std::tie(request->bodyF, request->bodyFN, request->bodyID), std::tuple("abc", "xy", "me"));
    EXPECT_EQ(std::tie(request->bodyFP, request->bodyFH, request->bodyLP, request->nItemID),
              std::tuple(2, 1003, 0, 42));

    const VeltraMessageDTO* race = received("{T=6,L=b,LN=Bee,LP=4,LH=5,S=900,D=61,M=2,C=8,KEY=k}");
    EXPECT_EQ(std::tie(race->bodyL, race->bodyLN, race->bodyKEY), std::tuple("b", "Bee", "k"));
    EXPECT_EQ(std::tie(race->bodyLP, race->bodyLH, race->bodyS, race->bodyD, race->bodyM, race->bodyC),
              std::tuple(4, 5, 900, 61, 2, 8));

    // For this kind the body doesn't decide these fields: FP=9 still gives 1, the absent LH gives
    // 1 as well, and S=9 stays 0.
    const VeltraMessageDTO* gift = received("{T=7,FP=9,S=9}");
    EXPECT_EQ(gift->bodyT, MessageKind::GoldGift);
    EXPECT_EQ(std::tie(gift->bodyFP, gift->bodyLH, gift->bodyS), std::tuple(1, 1, 0));
}

TEST(StateRecords, OnlyRaceObjectsHaveBodyFields) {
    VeltraObjectDTO* object = VeltraObjectDTO::create();
    object->strObjectData = "{T=4,F=abc}";
    EXPECT_EQ(VeltraObjectDTO::create(object)->bodyF, "");
    // The same source is used again with only T changed, so the kind alone decides whether F is
    // read.
    object->strObjectData = "{T=5,F=abc}";
    EXPECT_EQ(VeltraObjectDTO::create(object)->bodyF, "abc");
}

TEST(StateRecords, CopiesDropWhatBelongsToTheSourceAlone) {
    VeltraItemDTO* row = VeltraItemDTO::create();
    row->nItemExtra = row->nItemCount = row->nExtra2 = 7;
    row->strItemExtra = "note";
    const VeltraItemDTO* rowCopy = VeltraItemDTO::create(row);
    EXPECT_EQ(std::tie(rowCopy->nItemExtra, rowCopy->strItemExtra, rowCopy->nItemCount, rowCopy->nExtra2),
              std::tuple(0, "", 7, 7));

    // A copied rank starts at value 1, not 0, while the score comes across unchanged.
    VeltraRankDTO* rank = VeltraRankDTO::create();
    rank->nRankType = rank->nRankValue = rank->nGameScore = 5;
    const VeltraRankDTO* rankCopy = VeltraRankDTO::create(rank);
    EXPECT_EQ(std::tie(rankCopy->nRankType, rankCopy->nRankValue, rankCopy->nGameScore), std::tuple(0, 1, 5));

    GameData* data = GameData::create();
    data->petID = data->heroID = 3;
    data->petFlag21 = true;
    const GameData* dataCopy = GameData::create(data);
    EXPECT_EQ(std::tie(dataCopy->petID, dataCopy->petFlag21, dataCopy->heroID), std::tuple(0, false, 3));
    // The copy must have a message record of its own, not share the source's.
    EXPECT_NE(dataCopy->raceMessage.get(), data->raceMessage.get());
}

TEST(StateRecords, DefinitionsTakeNoDefaultsFromAShortBody) {
    EXPECT_EQ(VeltraHeroObjDTO::create(effectWith("{distance=65}"))->nUpgradeCost, 0);
    EXPECT_EQ(VeltraAchieveObjDTO::create(effectWith("{"))->nConditionNum, 0);
}

// For a pet, `{` starts the pair afresh, so the `x` before it is lost and `upgradeCost` is found.
// For a hero, the brace is just skipped: `x{upgradeCost` becomes the unknown key `xupgradeCost`,
// while `upgrade{Cost` joins into the right one.
TEST(StateRecords, ABraceInsideAPairRestartsItForPetsOnly) {
    EXPECT_EQ(VeltraPetObjDTO::create(effectWith("x{upgradeCost=5}"))->nUpgradeCost, 5);
    EXPECT_EQ(VeltraHeroObjDTO::create(effectWith("x{upgradeCost=5}"))->nUpgradeCost, 0);
    EXPECT_EQ(VeltraHeroObjDTO::create(effectWith("upgrade{Cost=5}"))->nUpgradeCost, 5);
}

} // namespace
} // namespace jolvak
