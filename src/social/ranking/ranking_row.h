// One player's row in the start page's ranking.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

struct VeltraRankDTO;

/// Kept in a ranking entry's `nRankValue`; it numbers the button's pictures.
enum class CharmState { CanSend = 1, OwnSwitchOn = 2, OwnSwitchOff = 3, Refused = 4, Sent = 5 };

CharmState charmStateOf(const VeltraRankDTO& entry);

class RankingRow : public Creatable<RankingRow, TouchLayer> {
public:
    /// `position` is the entry's index in the list. The player's own row cannot be tapped.
    bool init(VeltraRankDTO* shown, int position, std::function<void()> onTap);

    VeltraRankDTO& getEntry() const { return *entry; }
    void setCharmState(CharmState state);

    void ccTouchesBegan(const Touch& touch) override;

private:
    void fillBar(Sprite* bar, int position) const;

    Ref<VeltraRankDTO> entry;
    BtnSprite* charmButton = nullptr;
};

} // namespace jolvak
