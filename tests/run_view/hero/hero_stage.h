// A stage with the sheets that a hero figure needs.
#pragma once

#include "run/run_sheets.h"
#include "state/items/item_codes.h"
#include "tests/support/stages/stage.h"

#include <gtest/gtest.h>

namespace rig {

class HeroStage : public testing::Test {
protected:
    HeroStage() {
        stage.loadSheets({"Hero01", "Hero02", "Hero03", "Hero04", "Hero05", "HeroCommon", "GameHUD", "FX_Common",
                          "FX_Jump", "FX_Fever", "FX_ItemFever", "FX_Red", "FX_RedBatch", "FX_Blue", "FX_BlueBatch",
                          "FX_Green", "FX_GreenBatch"});
        for (int pet = 1; pet <= jolvak::item::Pets.size(); ++pet)
            stage.loadSheets({jolvak::petSheet(pet)});
    }

    /// Expects the condition to become true after that long, give or take a frame.
    void expectAfter(float seconds, const std::function<bool()>& condition) {
        int frames = 0;
        for (; !condition() && frames < 120; ++frames)
            stage.step();
        EXPECT_NEAR(static_cast<float>(frames) * Stage::kFrameTime, seconds, 1.1f * Stage::kFrameTime);
    }

    Stage stage;
};

} // namespace rig
