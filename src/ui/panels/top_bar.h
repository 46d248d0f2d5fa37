// The bar of balances along the top of the lobby and of the run set-up.
#pragma once

#include "state/items/progression.h"
#include "ui/buttons/button_group.h"

#include <array>

namespace jolvak {

class FontMainTopCharmCountNumber;
class StrokeNumber;
class StrokeText;

enum class CharmKind { Single, Couple };

int charmCode(CharmKind kind);
std::string_view charmFrame(CharmKind kind);

/// Lies at the origin of its screen.
class TopBar : public Creatable<TopBar, Node> {
public:
    /// The plus buttons join the screen's group, and open the cash shop.
    bool init(ButtonGroup& buttons);

    /// At the bar's left end. The screen wires it.
    BtnSprite* addBackButton(std::string_view frameName);

    /// Shows the inventory's gold, coins and charms of one kind.
    void refresh(CharmKind kind);
    /// Either countdown may be kept running; it shows while its kind is shown and the row is not full.
    void setCountdown(CharmKind kind, float seconds);

    /// The height at which the bar's contents stand.
    float getLineY() const { return window->getPositionY(); }
    /// Of the balance with this item code; both kinds of charm share one.
    BtnSprite* getPlusButton(int currency) const;

private:
    void addPlusButtons(ButtonGroup& buttons);
    void addCharmRow();

    CharmKind shownKind = CharmKind::Single;
    Sprite* window = nullptr;
    BtnSprite* charmPlusButton = nullptr;
    BtnSprite* goldPlusButton = nullptr;
    BtnSprite* coinPlusButton = nullptr;
    std::array<Sprite*, kFullCharms> charmIcons{};
    FontMainTopCharmCountNumber* charmOverflowNumber = nullptr;
    StrokeText* singleTimerText = nullptr;
    StrokeText* coupleTimerText = nullptr;
    StrokeNumber* goldNumber = nullptr;
    StrokeNumber* coinNumber = nullptr;
};

/// "04:59". Fractions of a second are dropped, and a time below 0 reads "00:00".
std::string minutesAndSeconds(float seconds);

} // namespace jolvak
