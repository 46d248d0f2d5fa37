// The card that the ranking opens for a tapped player.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

struct VeltraRankDTO;

/// Starts hidden. A touch that ends on its cross or outside it asks for it to be closed.
class RankingUserPopUp : public Creatable<RankingUserPopUp, TouchLayer> {
public:
    /// It stands on the bottom of `area`.
    bool init(Rect area, std::function<void()> close);
    void show(const VeltraRankDTO& entry);

    void ccTouchesEnded(const Touch& touch) override;

private:
    std::function<void()> onClose;
    Sprite* box = nullptr;
    Sprite* picture = nullptr;
    Label* nickname = nullptr;
    Label* score = nullptr;
};

} // namespace jolvak
