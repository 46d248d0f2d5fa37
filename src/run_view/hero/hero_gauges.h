// The small gauges that go beside the booster and the giant. Their owners set the fill.
#pragma once

#include "engine/nodes/progress_bar.h"
#include "state/engine_names.h"

namespace jolvak {

class Hero_Blue_Guage : public Creatable<Hero_Blue_Guage, Sprite> {
public:
    bool init();

    /// After a moment, so that the last fill can still be read.
    void hide();

    ProgressBar* bar = nullptr;
};

class Hero_Green_Guage : public Creatable<Hero_Green_Guage, Sprite> {
public:
    bool init();

    ProgressBar* bar = nullptr;
    Sprite* maxMark = nullptr;
};

} // namespace jolvak
