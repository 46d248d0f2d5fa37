// The word that judges a landing, with the combo and the streak of Perfects. It fades at once.
#pragma once

#include "run_view/hud/numbers/digit_sprite.h"
#include "run_view/run_types.h"

#include <array>
#include <functional>
#include <vector>

namespace jolvak {

/// Its own picture is the box behind the combo.
class HUD_JumpStateSprite : public Creatable<HUD_JumpStateSprite, Sprite> {
public:
    bool init();

    /// From now on it stands where it stands now, or as near as it can while it covers nothing that `source` names.
    void keepClearOf(std::function<std::vector<Rect>()> source);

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
    /// Moves off the obstacles, as the world moves under it.
    void giveWay(float dt = 0);

    /// Miss, Bad, Good, Excellent and Perfect.
    std::array<Sprite*, 5> words{};
    Sprite* perfectComboWord = nullptr;
    Sprite* crossSprite = nullptr;
    /// From the style of the shortest combos to that of the longest.
    std::array<DigitSlots, 4> comboDigits;
    DigitSlots perfectDigits;
    std::function<std::vector<Rect>()> obstacles;
    Vec2 home;
};

} // namespace jolvak
