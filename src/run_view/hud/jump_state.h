// The word that judges a landing, with the combo and the streak of Perfects. It fades at once.
#pragma once

#include "run_view/hud/digit_sprite.h"
#include "run_view/run_types.h"

#include <array>

namespace jolvak {

/// Its own picture is the box behind the combo.
class HUD_JumpStateSprite : public Creatable<HUD_JumpStateSprite, Sprite> {
public:
    bool init();

    void showState(JumpCheck check, int combo, int perfectStreak);
    /// Only a word: 1 Miss, 2 Good, 3 Perfect.
    void showSuperState(int rating);
    void hide();
    void hideComplete();

    void setComboNumber(int combo);
    void setpComboNumber(int perfectStreak);

    void setVisibleComboNumber1(bool shown) { comboDigits[0].setVisible(shown); }
    void setVisibleComboNumber2(bool shown) { comboDigits[1].setVisible(shown); }
    void setVisibleComboNumber3(bool shown) { comboDigits[2].setVisible(shown); }
    void setVisibleComboNumber4(bool shown) { perfectDigits.setVisible(shown); }
    void setVisibleComboNumber5(bool shown) { comboDigits[3].setVisible(shown); }

private:
    void addWords();
    void addDigits();
    void showOnlyWord(const Sprite* word);
    Sprite* wordFor(JumpCheck check) const { return words[static_cast<int>(check) - 1]; }
    void hideCombo();
    void stopFading();

    /// Miss, Bad, Good, Excellent and Perfect.
    std::array<Sprite*, 5> words{};
    Sprite* perfectComboWord = nullptr;
    Sprite* crossSprite = nullptr;
    /// From the style of the shortest combos to that of the longest.
    std::array<DigitSlots, 4> comboDigits;
    DigitSlots perfectDigits;
};

} // namespace jolvak
