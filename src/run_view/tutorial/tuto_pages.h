// The ten pages of the tutorial.
#pragma once

#include "run_view/tutorial/tuto_page.h"

#include <array>

namespace jolvak {

class HeroSprite;
class HUD_FeverNomalSprite;
class MagicZoneSprite;

/// A frozen copy of the heads-up display, with notes on its parts.
class Tuto_Page1 : public Creatable<Tuto_Page1, TutoPage> {
public:
    bool init();

private:
    Node* addCounters();
    Node* addLifeGauge();
    Node* addFeverGauge(Vec2 position);
    void addItemRow();
    Node* addHeightLabel();
    /// `corner` is the point of the picture, as a fraction of its size, that lies at `position`.
    Node* addNote(int number, Vec2 corner, Vec2 position);
};

/// When to tap: the hero comes down on a plate in three steps.
class Tuto_Page2 : public Creatable<Tuto_Page2, TutoPage> {
public:
    bool init();

private:
    std::size_t showDemoStep(std::size_t step) override;

    MagicZoneSprite* zone = nullptr;
    HeroSprite* hero = nullptr;
    Sprite* hand = nullptr;
    std::array<Sprite*, 3> verdicts{};
};

/// The plates that start a super mode.
class Tuto_Page3 : public Creatable<Tuto_Page3, TutoPage> {
public:
    bool init();
};

/// The red mode.
class Tuto_Page3_1 : public Creatable<Tuto_Page3_1, TutoPage> {
public:
    bool init();
};

/// The blue mode.
class Tuto_Page3_2 : public Creatable<Tuto_Page3_2, TutoPage> {
public:
    bool init();
};

/// The green mode.
class Tuto_Page3_3 : public Creatable<Tuto_Page3_3, TutoPage> {
public:
    bool init();
};

/// The coin dash: the hero rises and sinks with the finger.
class Tuto_Page4 : public Creatable<Tuto_Page4, TutoPage> {
public:
    bool init();

    HUD_FeverNomalSprite* feverGauge = nullptr;

private:
    std::size_t showDemoStep(std::size_t step) override;

    Sprite* figure = nullptr;
    Sprite* hand = nullptr;
};

/// The item plates.
class Tuto_Page5 : public Creatable<Tuto_Page5, TutoPage> {
public:
    bool init();
};

/// The plates that speed a jump up or slow it down.
class Tuto_Page6 : public Creatable<Tuto_Page6, TutoPage> {
public:
    bool init();
};

/// The traps, then how to disarm them, and the boxes.
class Tuto_Page7 : public Creatable<Tuto_Page7, TutoPage> {
public:
    bool init();
};

} // namespace jolvak
