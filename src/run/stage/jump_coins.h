// The HUD's pool of coins that fly out of the hero. Each pays when its flight ends; with none free, nothing is paid.
#pragma once

#include "run/run_layers.h"
#include "run_view/world/coin_sprite.h"

namespace jolvak {

/// Where a node of the zoomed world is on the HUD.
Vec2 onScreen(const Node& node);

/// A free coin of that kind, placed at `source` for the caller to launch; null when there is none.
CoinSprite* takeJumpCoin(const RunLayers& layers, CoinType type, const Node& source);

/// Pays `amount` in coins that bounce away from the hero.
void scatterCoins(const RunLayers& layers, int amount);

} // namespace jolvak
