// The hero shop's revolving stage.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

#include <array>

namespace jolvak {

/// Shows a hero at the front, between its two neighbours.
class CharacterViewSprite : public Creatable<CharacterViewSprite, Sprite> {
public:
    bool init(int hero);

    /// At once.
    void setHeroID(int hero);
    /// Turns until `hero` is at the front. Going `right` brings on the figure at the right.
    void changeHero(bool right, int hero);
    /// Takes the lock off the front figure.
    void buyHero();

    void update(float dt) override;

private:
    enum Place { Left, Front, Right, Back, PlaceCount };

    struct Figure {
        Sprite* picture = nullptr;
        Sprite* lock = nullptr;

        void show(int hero) const;
    };

    void bringOnBackFigure();
    void placeFigures();

    std::array<Figure, PlaceCount> figures; ///< by the place that each has last passed
    int frontHero = 0;
    int targetHero = 0;
    int direction = 1;
    float travelled = 0; ///< across, since the last place
};

} // namespace jolvak
