/*
 * Checks the pet rules as plain calls over the loaded catalogues, without starting a game. Tables
 * of cases go through drawPool and compareAbilities, and describe() flattens ability lines into
 * one string so that order, value and difference are compared together.
 */
#include "lobby/pets/pet_rules.h"
#include "state/items/catalogues.h"
#include "tests/support/loaded_state.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

namespace jolvak {
namespace {

class PetRules : public testing::Test {
protected:
    static PetAtLevel pet(int code, int level) { return {catalogues().petObjDict.find(code), level}; }

    static std::string describe(const std::vector<AbilityLine>& lines) {
        std::string text;
        for (const AbilityLine& line : lines)
            text += fmt::format("{}|{}|{};", line.name, line.value, line.difference);
        return text;
    }

    rig::LoadedState state;
};

TEST_F(PetRules, RollChoosesTheGradeAndFallsBackOnTheLowest) {
    // Up to 699 the roll means grade 1, from 700 grade 2 and from 990 grade 3. If that grade is
    // out of stock the lowest one is used, not the nearest: 995 with grades 1, 2 and 4 gives 1. A
    // stock of grade 4 alone gives an empty pool.
    const struct {
        std::set<int> gradesInStock;
        int roll;
        std::set<int> drawn;
    } cases[] = {
        {{1, 2, 3, 4}, 699, {1}}, {{1, 2, 3, 4}, 700, {2}}, {{1, 2, 3, 4}, 989, {2}},
        {{1, 2, 3, 4}, 990, {3}}, {{1, 2, 4}, 995, {1}},    {{1, 3}, 700, {1}},
        {{2, 3}, 0, {2}},         {{2, 4}, 995, {2}},       {{4}, 0, {}},
    };
    for (const auto& test : cases) {
        List<VeltraPetObjDTO> stock = catalogues().petObjList;
        std::erase_if(stock, [&](const VeltraPetObjDTO* one) { return !test.gradesInStock.contains(one->nPetGrade); });
        std::set<int> grades;
        for (const VeltraPetObjDTO* one : drawPool(stock, test.roll))
            grades.insert(one->nPetGrade);
        EXPECT_EQ(grades, test.drawn) << test.roll;
    }
}

TEST_F(PetRules, AbilitiesAreMeasuredAgainstThePlayPet) {
    // With no play pet the whole value is a gain. An ability that both pets have stays among the
    // gains even when it drops: 1.0% against 6.0% shows -5.0%. Losses hold what the shown pet
    // lacks.
    const struct {
        PetAtLevel shown;
        PetAtLevel play;
        const char* gains;
        const char* losses;
    } cases[] = {
        {pet(2001, 2), {}, "高度得分|2.0%|+2.0%;", ""},
        {pet(2009, 3), pet(2009, 3), "高度得分|6.0%|;", ""},
        {pet(2001, 1), pet(2017, 2), "高度得分|1.0%|-5.0%;", "热血出发||;"},
        {pet(2021, 1), pet(2007, 4), "热血充电量|3.0%|+3.0%;热血持续时间|0.6秒|+0.6秒;", "热血后逃跑距离|-4.0m|;"},
        {pet(2024, 1), pet(2003, 2), "超级模式后\n逃跑距离|+1.5m|+1.5m;守护盾牌||;", "判定分数|-2.0%|;"},
    };
    for (const auto& test : cases) {
        const AbilityComparison comparison = compareAbilities(test.shown, test.play);
        EXPECT_EQ(describe(comparison.gains), test.gains);
        EXPECT_EQ(describe(comparison.losses), test.losses);
    }
}

TEST_F(PetRules, BookListsAbilitiesBySlotAndNamesTheMultiplier) {
    const engine::Ref<VeltraPetObjDTO> odd = VeltraPetObjDTO::create();
    odd->nPetGrade = 3;
    odd->nState1 = 19;
    odd->nState2 = 17;
    odd->nState3 = 13;
    EXPECT_EQ(describe(abilitiesOf({odd, 1})), "概率-阴差的一击|0.75%|;概率-得分 4倍|4.5%|;跳跃速度|0.75|;");
}

} // namespace
} // namespace jolvak
