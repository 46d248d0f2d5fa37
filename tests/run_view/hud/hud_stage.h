// A stage with the sheets of a run's displays, and ways to read those displays as a player does.
#pragma once

#include "engine/nodes/sprite.h"
#include "run_view/popups/tally.h"
#include "state/engine_names.h"
#include "tests/support/loaded_state.h"
#include "tests/support/stages/stage.h"
#include "ui/sound_play.h"

#include <gtest/gtest.h>

#include <map>

namespace jolvak {

class HudStage : public testing::Test {
protected:
    HudStage() {
        rig::forgetState();
        SoundPlayClass::reset();
        stage.loadSheets({"GameHUD", "GameHeight", "GamePopup", "GameResult"});
    }

    bool sees(std::string_view frame) const { return stage.findPicture(frame) != nullptr; }
    bool reads(std::string_view text) const {
        return stage.find([text](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            return label && label->getString() == text;
        });
    }

    /// The shown children whose frames begin with `prefix`, from left to right: each gives the rest of its name, and
    /// a comma or point gives ",".
    static std::string glyphsOf(const Node* parent, std::string_view prefix) {
        std::multimap<float, std::string_view> row;
        for (const Node* child : parent->getChildren()) {
            const auto* sprite = dynamic_cast<const Sprite*>(child);
            if (sprite && sprite->isVisible() && sprite->getFrameName().starts_with(prefix))
                row.emplace(sprite->getPositionX(), sprite->getFrameName());
        }
        std::string text;
        for (const auto& [x, frame] : row)
            text += frame.ends_with("_com.png") ? ',' : frame[frame.rfind('.') - 1];
        return text;
    }

    rig::Stage stage;
};

/// A run with every kind of bonus. Its counters are worth 6,003 points and its final score is 6,634.
inline RunTotals sampleRun() {
    return {.score = 1000,
            .perfectCount = 20,
            .goodCount = 10,
            .missCount = 3,
            .playTime = 65.7f,
            .maxCombo = 15,
            .maxPerfectStreak = 6,
            .distancePx = 16100,
            .heightPx = 8070,
            .coins = 205.5f,
            .heightBonusRate = 0.05f,
            .distanceBonusRate = 0.05f,
            .petHeightScoreRate = 0.03f,
            .petDistanceScoreRate = 0.02f,
            .scoreItemRate = 0.1f,
            .coinItemRate = 0.1f};
}

} // namespace jolvak
