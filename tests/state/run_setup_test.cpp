/*
 * Checks what a run starts with, given a hero, a start type and the counts in the inventory. A
 * test sets the counts with `own`, calls `start` to have the DAO build the run, then looks at the
 * game data or at the filled item slots. The counts must be in place before `start`, since the run
 * is worked out from them there. The DAO is reached through one shared instance, so a later start
 * in the same test meets what an earlier one left.
 */
#include "state/dao.h"
#include "tests/support/loaded_state.h"

#include <gmock/gmock.h>

namespace jolvak {
namespace {

using Counts = std::map<int, int>;

class RunSetups : public testing::Test {
protected:
    // Overwrites the named codes and leaves the others alone, so counts from an earlier call stay.
    // Each code must be one that the inventory holds, as the result of `find` is used unchecked. A
    // count need not be a quantity: under `item::PlayPet` it is the code of the chosen pet.
    void own(const Counts& counts) {
        for (const auto& [code, count] : counts)
            inventory().find(code)->nItemCount = count;
    }

    // Returns the DAO's current data, so the tests take a new reference with each start.
    const GameData& start(int hero = 1001, StartType type = StartType::Single) {
        dao().setGameData(hero, type, FriendType::None, nullptr);
        return *dao().getGameData();
    }

    /// The kind in each slot that is not empty.
    Counts slots() {
        Counts filled;
        for (int slot = 0; const InGameItemType kind : dao().getGameItem()) {
            if (kind != InGameItemType::None)
                filled[slot] = static_cast<int>(kind);
            // Counted for empty slots too, so that the keys are positions: `{4, 1}` means kind 1
            // in slot 4.
            ++slot;
        }
        return filled;
    }

    static DAO& dao() { return *DAO::getInstance(); }

    rig::LoadedState state;
};

TEST_F(RunSetups, PlainRunTakesTheHerosLevelAndBonus) {
    own({{1002, 3}, {1004, 2}});
    const GameData& run = start(1002);
    EXPECT_EQ(std::tie(run.heroID, run.distance, run.stateValue2, run.petID), std::tuple(1002, 68.f, 1, 0));
    EXPECT_EQ(slots(), Counts{});

    // Takes the short hero number and keeps it as `heroID`, where a started run keeps the full
    // code.
    const GameData* relay = dao().getCharacterData(4);
    EXPECT_EQ(std::tie(relay->heroID, relay->distance, relay->stateValue4, relay->stateValue2),
              std::tuple(4, 80.f, 4.f, 0));
}

TEST_F(RunSetups, PetAbilitiesGrowWithLevelAndGrade) {
    // The first count chooses pet 2017 and the second is its level. The run then keeps the short
    // number, 17.
    own({{item::PlayPet, 2017}, {2017, 4}});
    const GameData& run = start();
    EXPECT_EQ(run.petID, 17);
    EXPECT_FLOAT_EQ(run.petAbility1, 0.12f);
    EXPECT_TRUE(run.petFlag21);
    EXPECT_EQ(slots(), (Counts{{4, 1}}));

    // Edits the catalogue's own definition, so the next start reads the new states. Their numbers
    // pick the abilities that get filled: 17, 18 and 12.
    VeltraPetObjDTO* pet = catalogues().petObjDict.find(2017);
    std::tie(pet->nState1, pet->nState2, pet->nState3) = std::tuple(17, 18, 12);
    const GameData& lucky = start();
    EXPECT_FLOAT_EQ(lucky.petAbility17, 0.18f);
    EXPECT_FLOAT_EQ(lucky.petAbility18, 0.06f);
    EXPECT_EQ(std::tie(lucky.petAbility17Count, lucky.petAbility18Count, lucky.petAbility12), std::tuple(3, 4, 24.f));
}

TEST_F(RunSetups, TrialRunIgnoresWhatThePlayerOwns) {
    own({{item::Shield, 5}, {item::PlayPet, 2017}, {2017, 1}});
    const GameData& run = start(1003, StartType::Trial);
    // The trial brings its own pet, 2020, in place of the chosen 2017, and keeps the full code as
    // `petID`; `petNumber()` gives the short 20. The owned shields fill no slot, and the lent pet
    // isn't added to the inventory.
    EXPECT_EQ(std::tuple(run.distance, run.stateValue5, run.petID, run.petNumber()), std::tuple(78.f, 30.f, 2020, 20));
    EXPECT_FLOAT_EQ(run.petAbility4, 0.3f);
    EXPECT_FLOAT_EQ(run.petAbility3, 0.3f);
    EXPECT_EQ(slots(), (Counts{{2, 7}, {12, 3}}));
    EXPECT_EQ(inventory().count(2020), 0);
    EXPECT_EQ(dao().getCharacterData(5)->distance, 108);
}

TEST_F(RunSetups, EachHeroHasItsPerfectLimitAndTrialPet) {
    // Hero number, perfect limit and trial pet. Number 6, past the last hero, gets the same 50 and
    // no pet as hero 1.
    const std::tuple<int, int, int> cases[] = {{1, 50, 0},    {2, 40, 2022}, {3, 30, 2020},
                                               {4, 30, 2024}, {5, 25, 2019}, {6, 50, 0}};
    for (const auto& [hero, limit, pet] : cases) {
        EXPECT_EQ(DAO::getHeroPerfectLimitCount(hero), limit) << hero;
        EXPECT_EQ(start(item::heroCode(hero), StartType::Trial).petID, pet) << hero;
    }
}

TEST_F(RunSetups, ItemSlotsFollowTheInventory) {
    // Owned counts, then the kind expected in each slot. The count of 700 is itself the code of a
    // chosen item: 701 goes to slot 11. Beside 701, 704 and 705 the ordinary item owned with them
    // doesn't appear, while 702 and 703 leave theirs in place. The last rows show that 105 needs a
    // relay hero who is both chosen and owned.
    const std::pair<Counts, Counts> cases[] = {
        {{{101, 1}, {102, 1}, {103, 1}, {104, 1}, {106, 1}, {107, 1}, {108, 1}, {109, 1}},
         {{1, 6}, {2, 7}, {4, 1}, {6, 2}, {9, 5}, {10, 9}, {12, 3}}},
        {{{700, 701}, {104, 1}}, {{11, 701}}},
        {{{700, 702}, {103, 1}}, {{5, 702}, {6, 2}}},
        {{{700, 703}, {107, 1}}, {{0, 703}, {1, 6}}},
        {{{700, 704}, {102, 1}}, {{3, 704}}},
        {{{700, 704}, {item::PlayPet, 2017}}, {{3, 704}, {4, 1}}},
        {{{700, 705}, {106, 1}}, {{8, 705}}},
        {{{700, 706}, {item::PlayPet, 2018}}, {{9, 5}, {13, 706}}},
        {{{700, 707}, {item::PlayPet, 2019}}, {{2, 7}, {14, 707}}},
        {{{700, 2}, {item::PlayPet, 2024}}, {}},
        {{{105, 1}, {item::RelayHero, 1002}}, {}},
        {{{105, 1}, {1002, 1}}, {}},
        {{{105, 1}, {1002, 1}, {item::RelayHero, 1002}}, {{7, 4}}},
    };
    for (const auto& [owned, expected] : cases) {
        // Clears the counts of the row before, which `own` would leave standing.
        state.restart();
        own(owned);
        start();
        EXPECT_EQ(slots(), expected) << testing::PrintToString(owned);
    }
}

TEST_F(RunSetups, StreakBonusesAddUpToLevelFiveOnly) {
    // Each level keeps the bonuses below it, so 3 has the first three. Level 6 gives none at all;
    // it isn't held at 5.
    const std::pair<int, std::tuple<float, float, float, float, int>> cases[] = {
        {0, {}}, {1, {0.05f, 0, 0, 0, 0}}, {3, {0.05f, 0.05f, 1, 0, 0}}, {5, {0.05f, 0.05f, 1, 1, 1}}, {6, {}},
    };
    for (const auto& [level, bonuses] : cases) {
        own({{item::BonusLevel, level}});
        const GameData& run = start();
        EXPECT_EQ(std::tie(run.bonusLevel1, run.bonusLevel2, run.bonusLevel3, run.bonusLevel4, run.bonusLevel5),
                  bonuses)
            << level;
    }
}

TEST_F(RunSetups, RaceMessageIsCopiedEvenFromTheRecordBeingReplaced) {
    dao().getGameData()->raceMessage->strMsgText = "{T=5,M=2,D=61}";
    // Lets go of pooled objects first, so that they can't keep the old record alive by chance. The
    // message passed next belongs to the very data that `setGameData` replaces, so it must be
    // copied before that data is released.
    engine::drainAutoreleasePool();
    dao().setGameData(1001, StartType::CoupleFromPartner, FriendType::Game, dao().getGameData()->raceMessage);
    EXPECT_EQ(dao().getGameData()->raceMessage->bodyD, 61);
    EXPECT_EQ(start().raceMessage->bodyT, MessageKind::None);
}

TEST_F(RunSetups, UnknownHeroPetAndStartTypeAreHarmless) {
    own({{item::PlayPet, 9999}, {item::Shield, 1}});
    const GameData& run = start(1009);
    EXPECT_EQ(std::tie(run.distance, run.petID), std::tuple(0.f, 0));

    own({{item::Shield, 0}});
    EXPECT_EQ(start(1001, StartType{0}).distance, 80);
    // The shield count is 0 by now, yet slot 6 is still filled as the start before left it: start
    // type 0 sets the hero's distance but doesn't refill the slots.
    EXPECT_EQ(slots(), (Counts{{6, 2}}));
}

} // namespace
} // namespace jolvak
