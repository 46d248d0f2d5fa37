// The panel that shows the bonus of each tap in the green mode.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

class FontGameHulkNumber;

/// Starts hidden.
class Hero_Green_Score : public Creatable<Hero_Green_Score, Sprite> {
public:
    bool init();

    void StartHulkNumber();
    void setNumber(int value);
    /// Brings the panel to rest without hiding it.
    void GreendNumberComplete();

private:
    void showValue(int value);

    Sprite* backGlow = nullptr;
    Sprite* plusMark = nullptr;
    FontGameHulkNumber* number = nullptr;
};

} // namespace jolvak
