// The five rows of the day's missions.
#pragma once

#include "ui/touch_layer.h"

#include <array>

namespace jolvak {

/// No missions are dealt, so the rows keep their placeholders and none becomes available.
class DefaultMissionList : public Creatable<DefaultMissionList, TouchLayer> {
public:
    static constexpr int kRows = 5;

    bool init(Rect clip);

    void createMission(int /*number*/) {}
    /// Grants the reward of a row that is available and not done.
    void missionRewardGain(int index);
    /// Once scheduled, marks the selected row as done after a wait.
    void scheduleMissionRewardGain(float dt);

private:
    struct Row {
        Sprite* clearStamp = nullptr;
        bool available = false;
        bool done = false;

        bool isClaimable() const { return available && !done; }
    };

    void addRow(int index, Vec2 place);

    std::array<Row, kRows> rows;
    int selected = 0;
    float gainTimer = 0;
};

} // namespace jolvak
