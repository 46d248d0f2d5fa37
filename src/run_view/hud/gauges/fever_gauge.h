// The fever gauge: good jumps fill it medal by medal until a coin dash is due.
#pragma once

#include "engine/nodes/progress_bar.h"
#include "state/engine_names.h"

#include <array>

namespace jolvak {

class HUD_FeverNomalSprite : public Creatable<HUD_FeverNomalSprite, Sprite> {
public:
    bool init();

    /// How long a coin dash lasts.
    void setTime(float seconds) { feverTime = seconds; }
    /// True when the dash starts now: the gauge is full, or it is `forced`.
    bool addFever(float delta, bool forced);
    void setTimer(float timeLeft);
    /// A forced dash leaves the points that were collected.
    void endedFever();

    ProgressBar* feverBar = nullptr;

private:
    std::array<Sprite*, 5> medals{};
    float feverTime = 0;
    float feverGauge = 0;
    bool isForced = false;
};

} // namespace jolvak
