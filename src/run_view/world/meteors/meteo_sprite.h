// A meteor of the red and blue super modes, with the marks that are trained on it. The modes move it.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

#include <array>

namespace jolvak {

class FX_Bomb;

enum class MeteoState { Flying = 0, Missed = 1, TargetedFar = 2, TargetedNear = 3 };

class MeteoSprite : public Creatable<MeteoSprite, Sprite> {
public:
    bool init();

    void showMiss();
    /// Blows up a meteor that is targeted; any other stays as it is.
    void showCheck();

    MeteoState state = MeteoState::Flying;
    /// Metres per second.
    float speed = 0;
    // Hidden at first; the red mode shows and scales them.
    std::array<Sprite*, 3> warningMarks{};
    std::array<Sprite*, 3> targetMarks{};

private:
    Sprite* addMark(std::string_view frameName);
    /// Where a verdict rises from to stay clear of the burst: above it, or below it where above would leave the
    /// screen.
    Vec2 besideBurst(const Sprite& mark) const;
    void showVerdict(Sprite* mark);

    FX_Bomb* bomb = nullptr;
    Sprite* missMark = nullptr;
    Sprite* farHitMark = nullptr;
    Sprite* nearHitMark = nullptr;
};

} // namespace jolvak
