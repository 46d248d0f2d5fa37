// The result of a run: its counters, the total and the coins, and the badges of a change of rank.
#pragma once

#include "run_view/popups/tally.h"
#include "ui/buttons/buttons.h"

#include <array>

namespace jolvak {

class ProudUser;
class StrokeString;

/// A player's picture with a rank above it and a name below.
class RankingChangeSprite : public Creatable<RankingChangeSprite, Sprite> {
public:
    bool init(int rank, const ProudUser& entry, std::string_view name);
};

/// Has no size of its own: its parts stand in window coordinates.
class Pop_ResultSprite : public Creatable<Pop_ResultSprite, Sprite> {
public:
    bool init();

    void showRow(TallyRow row, int units);
    void showTotal(int points);
    void showCoins(int coins);
    void showBonusMarks(bool onScore, bool onCoins);

    /// Makes room for the two badges and adds them, hidden. The actions below do nothing without them.
    void setFriendProfileData(const ProudUser& friendEntry, const ProudUser& ownEntry);
    /// The player and the friend change places.
    void RankUpSucAction();
    /// The player's badge hops in vain.
    void RankUpFailAction();

    BtnScale9Sprite* boastButton = nullptr;
    BtnScale9Sprite* confirmButton = nullptr;
    BtnScale9Sprite* rankingButton = nullptr;

private:
    void addButtons(Vec2 boardCorner);
    void initLabels(Vec2 centre);
    void showBadges();

    Sprite* scoreBonusMark = nullptr;
    Sprite* coinBonusMark = nullptr;
    /// That of the time row holds the minutes.
    std::array<StrokeString*, std::size(kCounterRows)> rowLabels{};
    StrokeString* secondLabel = nullptr;
    StrokeString* totalLabel = nullptr;
    StrokeString* coinLabel = nullptr;
    Sprite* rankUpPicture = nullptr;
    RankingChangeSprite* friendBadge = nullptr;
    RankingChangeSprite* ownBadge = nullptr;
};

} // namespace jolvak
