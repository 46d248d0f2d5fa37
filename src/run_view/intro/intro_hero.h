// The hero who hops across the intro. Unlike the run's hero he is jointed: his parts turn, and only details have
// frames.
#pragma once

#include "run_view/intro/intro_hero_parts.h"

#include <array>

namespace jolvak {

class HeroSprite_Body1 : public Creatable<HeroSprite_Body1, JointedPart> {
public:
    enum class Motion { Stand = 0, Ready = 1, JumpUp = 2, JumpDown = 3, Land = 4, Down = 6 };

    bool init();

    void stand();
    void ready();
    void jumpUp(JumpCheck judgement);
    void jumpDown();
    void land();
    void down();
    /// The last motion; `Down` before the first.
    Motion getState() const { return state; }

    void setHorror(bool horror);
    bool getIsHorror() const { return head->isHorror; }

private:
    /// Stops what the last motion left turning.
    void begin(Motion motion);

    Motion state = Motion::Down;
    Sprite* underwear = nullptr;
    HeroSprite_Head1* head = nullptr;
    std::array<Limb*, 2> arms{}; ///< left, right
    std::array<Limb*, 2> legs{};
};

class IntroHero1 : public Creatable<IntroHero1, JointedPart> {
public:
    bool init();

    void jumpUp() { body->jumpUp(JumpCheck::Good); }
    void jumpDown() { body->jumpDown(); }
    void land() { body->land(); }

private:
    HeroSprite_Body1* body = nullptr;
};

} // namespace jolvak
